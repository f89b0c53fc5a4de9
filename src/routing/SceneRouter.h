#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/Singleton.h"

namespace tessivar {

class SessionRunner;

// Every change of scene goes through here: behind a fade, and for a battle through the running session,
// so that both peers move together.
class SceneRouter : public Component, public Singleton<SceneRouter> {
public:
    static constexpr std::string_view BootSceneName = "Boot";
    static constexpr std::string_view TitleSceneName = "Title";
    static constexpr std::string_view LobbySceneName = "Lobby";
    static constexpr std::string_view BattleSceneName = "Battle";
    // Where the build keeps the battle scene: our scenes are addressed by their names.
    static constexpr std::string_view BattleScenePath = BattleSceneName;

    // The battle's place in the build order; a negative one is looked up by name.
    int battleBuildIndex = -1;

    void LoadBoot() { LoadSceneByName(BootSceneName); }
    void LoadTitle() { LoadSceneByName(TitleSceneName); }
    void LoadLobby() { LoadSceneByName(LobbySceneName); }
    void LoadBattle();
    // Does nothing when that scene is the active one.
    void LoadSceneByName(std::string_view sceneName);
    // Whether this peer loads the scenes of the runner's session; a single-player runner always does.
    static bool IsRunnerMasterClient(const SessionRunner& runner);

private:
    void Awake() override { ClaimInstance(this); }
    // False when there is no session to hand the load to.
    bool TryLoadBattleViaRunner();
    int BattleBuildIndex() const;
};

} // namespace tessivar
