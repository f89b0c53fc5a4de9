#pragma once

#include <typeinfo>

#include "platform/runtime/Component.h"
#include "platform/runtime/Services.h"

namespace tessivar {

// Stops the program: a caller asked for a service that the current runtime does not hold.
[[noreturn]] void StopForMissingService(const std::type_info& service);

// Gives a service its `Instance()` and `Find()`, both read from the current runtime's `Services`.
//
// `Instance()` is for a caller that needs the service: it answers a live one, and asking when there is none
// is a fault of the caller, which stops the program with the service's name in every build. `Find()` is for
// a caller that does without: it answers null then, and the caller says what it does instead. A service is
// never made on demand, looked for in the scenes or replaced by a stand-in.
template <class T>
struct Singleton {
    static T& Instance() {
        T* service = Find();
        if (!service) [[unlikely]]
            StopForMissingService(typeid(T));
        return *service;
    }

    static T* Find() { return Services::Current().Find<T>(); }
};

template <class T>
bool Component::ClaimInstance(T* self) {
    auto& services = Services::Current();
    if (const T* existing = services.Find<T>(); existing && existing != self) {
        Destroy();
        return false;
    }
    services.Provide<T>(*this, *self);
    return true;
}

} // namespace tessivar
