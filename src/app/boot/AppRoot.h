#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/Services.h"
#include "platform/runtime/Singleton.h"

namespace tessivar {

class AudioManager;
class AuthManager;
class BackendManager;
class ContentBootstrap;
class GameConfigManager;
class MatchmakingManager;
class NetRunnerController;
class SceneRouter;
class UserDataManager;
class VersionChecker;

// The parent of the services that last for the whole run, each of which has its own `Instance()`. It takes
// the game from the Boot scene to the title, unless the version gate stops it.
class AppRoot : public Component, public Singleton<AppRoot> {
public:
    // None before the Boot scene has woken a root.
    static AppRoot* I() { return Find(); }

    // The services it holds, each also its own `Instance()`. Any the scene leaves empty is filled on waking.
    tessivar::SceneRouter* sceneRouter = nullptr;
    tessivar::ContentBootstrap* contentBootstrap = nullptr;
    NetRunnerController* netRunnerController = nullptr;
    AudioManager* audioManager = nullptr;
    MatchmakingManager* matchmakingManager = nullptr;
    BackendManager* backendManager = nullptr;
    AuthManager* authManager = nullptr;
    UserDataManager* userDataManager = nullptr;
    VersionChecker* versionChecker = nullptr;
    GameConfigManager* gameConfigManager = nullptr;
    // Whether a root that starts in the Boot scene runs the boot routine; in any other scene none does.
    bool autoLoadLobbyFromBoot = true;

    MatchmakingManager* Matchmaking() const { return matchmakingManager; }
    BackendManager* Backend() const { return backendManager; }
    AuthManager* Auth() const { return authManager; }
    UserDataManager* UserData() const { return userDataManager; }
    VersionChecker* Version() const { return versionChecker; }
    GameConfigManager* GameConfig() const { return gameConfigManager; }
    tessivar::SceneRouter* SceneRouter() const { return sceneRouter; }
    tessivar::ContentBootstrap* ContentBootstrap() const { return contentBootstrap; }
    NetRunnerController* Net() const { return netRunnerController; }
    AudioManager* Audio() const { return audioManager; }

private:
    void Awake() override;
    void Start() override;

    Routine BootFlowCo();
    static bool PassesVersionGate();
    Routine LoadRemoteConfigurationCo();
    Routine LeaveBootCo();
};

} // namespace tessivar
