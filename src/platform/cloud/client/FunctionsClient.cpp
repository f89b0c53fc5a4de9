/*
 * Sends a function's name and arguments through the shared caller and hands its answer back as a
 * value.
 */
#include "platform/cloud/client/FunctionsClient.h"

#include "platform/cloud/client/Caller.h"
#include "platform/runtime/Task.h"

namespace tessivar {

Task<Value> FunctionsClient::Call(std::string name, ValueMap arguments) {
    return caller.Call<Value>(request::CallFunction{std::move(name), std::move(arguments)});
}

} // namespace tessivar
