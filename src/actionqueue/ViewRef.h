#pragma once

#include "platform/runtime/Owner.h"

namespace tessivar {

// A pointer to a view's interface. When the view is a component, it reads null once that is destroyed.
template <class View>
class ViewRef {
public:
    ViewRef() = default;
    ViewRef(View* target) : view(target) {
        if (const auto* owner = dynamic_cast<const Owner*>(target)) {
            life = owner->Life();
            isOwned = true;
        }
    }

    View* Get() const { return !isOwned || life.IsAlive() ? view : nullptr; }
    operator View*() const { return Get(); }
    View* operator->() const { return Get(); }

private:
    View* view = nullptr;
    Lifetime life;
    bool isOwned = false;
};

} // namespace tessivar
