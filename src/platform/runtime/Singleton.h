#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Services.h"

namespace tessivar {

// Gives a component its `Instance()`: the one that called `ClaimInstance`, or null.
template <class T>
struct Singleton {
    static T* Instance() { return Services::Current().Find<T>(); }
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
