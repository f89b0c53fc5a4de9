#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/Event.h"
#include "platform/runtime/Scene.h"

namespace tessivar {

// Holds the active scene, which each load replaces, and the persistent one, which survives loads.
class SceneManager {
public:
    // The game's scenes by build index, which is how a session names them to its peers.
    static constexpr std::array<std::string_view, 4> BuildOrder{"Boot", "Lobby", "Title", "Battle"};
    // -1 for any other scene.
    static int BuildIndexOf(std::string_view name);

    static SceneManager& Current();

    // Says what a scene holds. A scene of the build that has no builder loads empty.
    void Register(std::string name, std::function<void(Scene&)> builder);
    bool Has(std::string_view name) const;

    // Loads the scene at the start of the next frame, even if it is the active one. Of several requests
    // before then, the last counts.
    void Load(std::string_view name);
    void Load(int buildIndex);
    bool IsLoadPending() const { return pending.has_value(); }

    Scene& Active() { return active; }
    Scene& Persistent() { return persistent; }
    // Empty before the first load.
    const std::string& ActiveName() const { return activeName; }
    int ActiveIndex() const { return BuildIndexOf(activeName); }

    // After the new scene's components were woken and enabled, before they start.
    Event<const std::string&> OnSceneLoaded;

private:
    friend class Runtime;
    void RunPendingLoad();

    std::map<std::string, std::function<void(Scene&)>, std::less<>> builders;
    std::optional<std::string> pending;
    std::string activeName;
    Scene persistent;
    Scene active;
};

// Every `T` in the loaded scenes. This searches, so keep what it finds.
template <class T>
std::vector<T*> FindComponents() {
    auto found = SceneManager::Current().Active().FindAll<T>();
    for (auto* lasting : SceneManager::Current().Persistent().FindAll<T>())
        found.push_back(lasting);
    return found;
}

template <class T>
T* FindComponent() {
    const auto found = FindComponents<T>();
    return found.empty() ? nullptr : found.front();
}

} // namespace tessivar
