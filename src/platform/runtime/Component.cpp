/*
 * Carries activation and destruction down the tree of components. Changes of state pass through
 * `SetEnabled`, which runs a handler only when the state really changes, and `Run` logs what a
 * handler throws.
 */
#include "platform/runtime/Component.h"

#include <utility>

#include "platform/runtime/Scene.h"
#include "platform/runtime/Strand.h"

namespace tessivar {

Component::~Component() {
    if (scene) scene->Forget(*this);
    LeaveParent();
    // Orphans must not reach back into freed memory when they leave their parent.
    for (auto* child : children)
        child->parent = nullptr;
}

void Component::SetActive(bool value) {
    active = value;
    RefreshActivation();
}

void Component::Destroy() {
    // Marked first, so a handler that calls `Destroy` again returns here and nothing can enable
    // the component anew.
    if (std::exchange(destroyed, true)) return;
    SetEnabled(false);
    if (awake) Run(&Component::OnDestroy);
    Release();
    // Iterates over a copy, because each child erases itself from `children` as it ends.
    for (auto* child : std::vector(children))
        child->Destroy();
    LeaveParent();
    if (scene) scene->needsSweep = true;
}

void Component::SetParent(Component& newParent) {
    LeaveParent();
    parent = &newParent;
    parent->children.push_back(this);
    if (parent->destroyed) Destroy();
    RefreshActivation();
}

void Component::RefreshActivation() {
    SetEnabled(mayEnable && !destroyed && IsActiveInHierarchy());
    for (auto* child : std::vector(children))
        child->RefreshActivation();
}

// One component's failure must not stop the frame for the others.
void Component::Run(void (Component::*step)()) {
    try {
        (this->*step)();
    } catch (...) {
        LogUnhandled(std::current_exception());
    }
}

void Component::SetEnabled(bool value) {
    if (std::exchange(enabled, value) == value) return;
    // Released before `OnDisable` runs, so its subscriptions are already over by then.
    if (!value) whileEnabled.Release();
    Run(value ? &Component::OnEnable : &Component::OnDisable);
}

void Component::LeaveParent() {
    if (parent) std::erase(std::exchange(parent, nullptr)->children, this);
}

} // namespace tessivar
