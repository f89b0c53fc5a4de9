#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/runtime/Component.h"

namespace tessivar {

// Components that are loaded and unloaded together.
class Scene {
public:
    Scene() = default;
    Scene(const Scene&) = delete;
    ~Scene() { Clear(); }

    // Makes a component that the scene owns. It has woken on return, unless this is inside `Together`.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(added, std::move(component));
        return added;
    }

    template <class T, class... Args>
    T& AddUnder(Component& parent, Args&&... args) {
        T* added = nullptr;
        Together([&] { (added = &Add<T>(std::forward<Args>(args)...))->SetParent(parent); });
        return *added;
    }

    // Adds a component whose memory someone else owns, unless `storage` hands it over.
    void Attach(Component& component, std::unique_ptr<Component> storage = nullptr);

    // All components that `add` adds wake after it has run, in order, and before any of them is enabled.
    void Together(const std::function<void()>& add);

    // Every `T`, which may be an interface, in the order they were added; inactive ones too.
    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> found;
        for (const auto& entry : entries)
            if (auto* match = entry.IsLive() ? dynamic_cast<T*>(entry.component) : nullptr)
                found.push_back(match);
        return found;
    }

    void Update();
    void LateUpdate();
    // Frees the components that were destroyed.
    void Sweep();
    // Disables all components, then destroys them.
    void Clear();

private:
    friend class Component;

    struct Entry {
        bool IsLive() const { return component && !component->destroyed; }
        Component* component;
        std::unique_ptr<Component> storage;
    };

    template <class Visit>
    void ForEachLive(std::size_t first, Visit visit);
    void WakeFrom(std::size_t first);
    void Forget(const Component& component);

    std::vector<Entry> entries;
    bool gathering = false;
    bool needsSweep = false;
};

} // namespace tessivar
