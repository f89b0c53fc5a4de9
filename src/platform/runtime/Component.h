#pragma once

#include <vector>

#include "platform/runtime/Owner.h"

namespace tessivar {

class Scene;

// Something that lives in a scene and is told of its life's steps.
//
// Every component wakes once, active or not. It is enabled while it and all its ancestors are active;
// routines go on while it is disabled, unless they belong to `WhileEnabled`.
class Component : public Owner {
public:
    virtual ~Component();

    // Runs the enable or disable step, of this component and those under it, before it returns.
    virtual void SetActive(bool value);
    virtual bool IsActiveSelf() const { return active; }
    bool IsEnabled() const { return enabled; }

    // Ends this component and those under it at once. Their memory stays until the frame ends, so a
    // component may destroy itself.
    virtual void Destroy();
    bool IsDestroyed() const { return destroyed; }

    Scene& GetScene() const { return *scene; }
    // Both are in the same scene.
    void SetParent(Component& newParent);

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    // Once, before the first `Update`.
    virtual void Start() {}
    virtual void Update() {}
    // After the frame's updates, tweens and routines.
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // An owner that is released each time the component is disabled: subscribe with it in `OnEnable`.
    Owner& WhileEnabled() { return whileEnabled; }

    // Call while waking. Makes this component `T::Instance()` and answers true, unless there is one
    // already: then this one is destroyed. Singleton.h holds it, beside `Singleton`.
    template <class T>
    bool ClaimInstance(T* self);

    virtual bool IsActiveInHierarchy() const { return active && (!parent || parent->IsActiveInHierarchy()); }
    // Runs the enable or disable step if `IsActiveInHierarchy` calls for it.
    void RefreshActivation();
    bool IsInScene() const { return scene != nullptr; }

private:
    friend class Scene;

    void Run(void (Component::*step)());
    void SetEnabled(bool value);
    void LeaveParent();

    Scene* scene = nullptr;
    Component* parent = nullptr;
    std::vector<Component*> children;
    Owner whileEnabled;
    bool active = true;
    bool awake = false;
    bool mayEnable = false;
    bool enabled = false;
    bool started = false;
    bool destroyed = false;
};

} // namespace tessivar
