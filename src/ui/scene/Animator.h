#pragma once

#include <set>
#include <string>
#include <string_view>

#include "ui/scene/SceneComponent.h"

namespace tessivar {

// The triggers of a scene's animations. Code sets and resets them by name; an animation of the scene starts
// on the trigger it watches, takes it as it starts, and tells the component it animates when it ends.
class Animator : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    using SceneComponent::SceneComponent;

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsSet(std::string_view name) const { return set.contains(name); }
    // Answers whether the trigger was set, and resets it.
    Q_INVOKABLE bool take(const QString& name);

    Q_SIGNAL void triggered(const QString& name);

private:
    std::set<std::string, std::less<>> set;
};

} // namespace tessivar
