/*
 * Finds the application through the current runtime and answers the version that the build
 * defines.
 */
#include "platform/runtime/Application.h"

#include "platform/runtime/Runtime.h"

namespace tessivar {

Application& Application::Current() {
    return Runtime::Current().application;
}

std::string_view Application::Version() {
    return TESSIVAR_VERSION;
}

} // namespace tessivar
