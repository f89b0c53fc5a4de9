/*
 * Keeps scene builders by name and swaps the active scene in two steps. `Load` only records a
 * name, so a component may ask for a load from inside the scene that it will replace;
 * `RunPendingLoad` does the work later.
 */
#include "platform/runtime/SceneManager.h"

#include <algorithm>
#include <utility>

#include "platform/runtime/Runtime.h"

namespace tessivar {

int SceneManager::BuildIndexOf(std::string_view name) {
    // "Lobby" gives 1.
    const auto found = std::ranges::find(BuildOrder, name);
    return found == BuildOrder.end() ? -1 : static_cast<int>(found - BuildOrder.begin());
}

SceneManager& SceneManager::Current() {
    return Runtime::Current().scenes;
}

void SceneManager::Register(std::string name, std::function<void(Scene&)> builder) {
    builders.insert_or_assign(std::move(name), std::move(builder));
}

bool SceneManager::Has(std::string_view name) const {
    return builders.contains(name) || BuildIndexOf(name) >= 0;
}

void SceneManager::Load(std::string_view name) {
    // A refused name leaves an earlier request standing.
    if (Has(name))
        pending = name;
    else
        Log::Error("[Scenes] There is no scene '{0}'", name);
}

void SceneManager::Load(int buildIndex) {
    if (buildIndex >= 0 && buildIndex < std::ssize(BuildOrder))
        Load(BuildOrder[static_cast<std::size_t>(buildIndex)]);
    else
        Log::Error("[Scenes] There is no scene with build index {0}", buildIndex);
}

void SceneManager::RunPendingLoad() {
    if (!pending) return;
    // The request is taken before the old scene is cleared, so a `Load` made during the clearing
    // counts as a new one.
    const auto name = *std::exchange(pending, std::nullopt);
    active.Clear();
    // This load already meets a repeated request for the same scene; one for another scene waits
    // for the next call.
    if (pending == name) pending.reset();
    // Set before the builder runs, so that it and each `Awake` see the new name.
    activeName = name;
    if (const auto builder = builders.find(name); builder != builders.end())
        active.Together([&] { builder->second(active); });
    OnSceneLoaded(name);
}

} // namespace tessivar
