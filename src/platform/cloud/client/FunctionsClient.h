#pragma once

#include "platform/cloud/model/CloudError.h"
#include "platform/cloud/model/Value.h"
#include "platform/runtime/Owner.h"
#include "platform/runtime/Task.h"

namespace tessivar {

class Caller;

// Calls the service's functions, "checkNickname" and "registerNickname", as the signed-in user.
class FunctionsClient : public Owner {
public:
    explicit FunctionsClient(Caller& caller) : caller(caller) {}

    // The result is a map. A refusal is a result too: its "error" entry is a text key without arguments.
    Task<Value> Call(std::string name, ValueMap arguments);

private:
    Caller& caller;
};

} // namespace tessivar
