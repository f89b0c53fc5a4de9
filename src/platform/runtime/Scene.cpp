/*
 * Carries components from attaching through waking, enabling, starting and updating to freeing.
 * Each pass walks the entries by index and skips dead ones, so a callback may add or destroy
 * components. An entry leaves the list only in `Sweep`, which keeps the indices steady while a
 * pass runs.
 */
#include "platform/runtime/Scene.h"

#include <utility>

namespace tessivar {

// By index, and only those present at the start: a step may add components.
template <class Visit>
void Scene::ForEachLive(std::size_t first, Visit visit) {
    for (std::size_t i = first, end = entries.size(); i < end; ++i)
        if (entries[i].IsLive()) visit(*entries[i].component);
}

void Scene::Attach(Component& component, std::unique_ptr<Component> storage) {
    component.scene = this;
    entries.push_back({&component, std::move(storage)});
    if (!gathering) WakeFrom(entries.size() - 1);
}

void Scene::Together(const std::function<void()>& add) {
    const auto first = entries.size();
    // Only the outermost call wakes anything, from its own first index, which covers what nested
    // calls added.
    const bool nested = std::exchange(gathering, true);
    try {
        add();
    } catch (...) {
        // What was added before the throw stays in the scene unwoken, but later additions wake as
        // usual again.
        gathering = nested;
        throw;
    }
    gathering = nested;
    if (!nested) WakeFrom(first);
}

void Scene::WakeFrom(std::size_t first) {
    ForEachLive(first, [](Component& component) {
        component.awake = true;
        component.Run(&Component::Awake);
    });
    // This pass takes a fresh end, so it also meets components that an `Awake` has just added.
    ForEachLive(first, [](Component& component) {
        component.mayEnable = true;
        component.RefreshActivation();
    });
}

void Scene::Update() {
    ForEachLive(0, [](Component& component) {
        // The flag is set before `Start` runs, so it runs once. A component enabled after its turn
        // in this pass gets neither `Start` nor `Update` until the next frame.
        if (component.enabled && !std::exchange(component.started, true)) component.Run(&Component::Start);
    });
    ForEachLive(0, [](Component& component) {
        if (component.enabled && component.started) component.Run(&Component::Update);
    });
}

void Scene::LateUpdate() {
    ForEachLive(0, [](Component& component) {
        if (component.enabled && component.started) component.Run(&Component::LateUpdate);
    });
}

void Scene::Sweep() {
    if (!std::exchange(needsSweep, false)) return;
    // Destructors run only after the list is in order again, since they may call back into the
    // scene. The storage is null for a component that someone else owns, which is merely detached.
    std::vector<std::unique_ptr<Component>> dead;
    for (auto& entry : entries) {
        if (entry.IsLive()) continue;
        if (entry.component) std::exchange(entry.component, nullptr)->scene = nullptr;
        dead.push_back(std::move(entry.storage));
    }
    std::erase_if(entries, [](const Entry& entry) { return !entry.component; });
    while (!dead.empty())
        dead.pop_back();
}

void Scene::Clear() {
    // Callbacks may add components even now, so this repeats until a round leaves nothing.
    while (!entries.empty()) {
        ForEachLive(0, [](Component& component) {
            component.mayEnable = false;
            component.SetEnabled(false);
        });
        ForEachLive(0, [](Component& component) { component.Destroy(); });
        needsSweep = true;
        Sweep();
    }
}

void Scene::Forget(const Component& component) {
    // The entry is emptied rather than erased, because a pass over the list may be under way.
    for (auto& entry : entries)
        if (entry.component == &component) entry.component = nullptr;
    needsSweep = true;
}

} // namespace tessivar
