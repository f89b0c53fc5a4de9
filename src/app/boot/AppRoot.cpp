/*
 * Sets up the game's services under one root and leads from the Boot scene to the first real one.
 * Awake adds the children and looks up the backend managers; Start then runs the boot flow, which
 * prepares content, waits for the backend, checks the version and loads remote settings before it
 * leaves Boot. A failed version gate ends the flow early, with no further scene loaded.
 */
#include "app/boot/AppRoot.h"

#include "app/LaunchOptions.h"
#include "app/boot/ContentBootstrap.h"
#include "backend/BackendServices.h"
#include "backend/account/AuthManager.h"
#include "backend/account/BackendManager.h"
#include "backend/config/GameConfigManager.h"
#include "backend/config/VersionChecker.h"
#include "backend/matchmaking/MatchmakingManager.h"
#include "backend/player/UserDataManager.h"
#include "content/audio/AudioManager.h"
#include "lobby/match/ComputerMatch.h"
#include "net/NetRunnerController.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Services.h"
#include "routing/SceneRouter.h"

namespace tessivar {
namespace {

constexpr double BackendWaitSeconds = 5;

} // namespace

void AppRoot::Awake() {
    // Without the claim, no child is added and no manager is looked up.
    if (!ClaimInstance(this)) return;
    auto& scene = GetScene();
    // A child that is already set is kept; only empty fields are filled.
    if (!sceneRouter) sceneRouter = &scene.AddUnder<tessivar::SceneRouter>(*this);
    if (!contentBootstrap) contentBootstrap = &scene.AddUnder<tessivar::ContentBootstrap>(*this);
    if (!netRunnerController) netRunnerController = &scene.AddUnder<NetRunnerController>(*this);
    if (!audioManager) audioManager = &scene.AddUnder<AudioManager>(*this);
    // Comes before the lookups below, which search for the services added here.
    AddBackendServices(scene, this);
    matchmakingManager = MatchmakingManager::Find();
    backendManager = BackendManager::Find();
    authManager = AuthManager::Find();
    userDataManager = UserDataManager::Find();
    versionChecker = VersionChecker::Find();
    gameConfigManager = GameConfigManager::Find();
}

void AppRoot::Start() {
    if (autoLoadLobbyFromBoot && SceneManager::Current().ActiveName() == tessivar::SceneRouter::BootSceneName)
        StartRoutine(BootFlowCo());
}

Routine AppRoot::BootFlowCo() {
    co_await NextFrame();
    co_await contentBootstrap->InitializeCo();

    const auto* backend = BackendManager::Find();
    // The wait is limited, so the availability test below decides afresh: a backend that is not
    // ready in time costs five seconds, and the boot goes on without the checks.
    co_await WaitUntil([backend] { return backend->IsInitialized(); }, BackendWaitSeconds);
    if (backend->IsAvailable()) {
        co_await VersionChecker::Instance().CheckVersionAsync();
        // Reads the result of the check awaited just above, so the order matters. Returning here
        // also skips LeaveBootCo.
        if (!PassesVersionGate()) co_return;
        co_await LoadRemoteConfigurationCo();
    } else {
        Log::Warning("[AppRoot] Backend not available - skipping the version and patch checks");
    }
    co_await LeaveBootCo();
}

// Only maintenance and a forced update stop the boot; a result without a case of its own passes.
bool AppRoot::PassesVersionGate() {
    const auto& version = VersionChecker::Instance();
    switch (version.Result()) {
    case VersionCheckResult::Maintenance:
        Log::Info("[AppRoot] ★ Maintenance mode - showing maintenance UI");
        return false;
    case VersionCheckResult::ForceUpdate:
        Log::Info("[AppRoot] ★ Force update required - showing update UI");
        version.OpenStore();
        return false;
    case VersionCheckResult::UpdateAvailable:
        Log::Info("[AppRoot] Optional update available (continuing)");
        return true;
    default: return true;
    }
}

Routine AppRoot::LoadRemoteConfigurationCo() {
    auto& config = GameConfigManager::Instance();
    co_await config.CheckAndApplyPatchAsync();
    if (config.HasNewPatch() && !config.PatchNotes().empty())
        Log::Info("[AppRoot] ★ Patch applied: {0}", config.PatchNotes());
    co_await config.LoadPvpScheduleAsync();
}

// A developer's tool may ask for another scene. It opens for a signed-in player, and Battle with a match.
Routine AppRoot::LeaveBootCo() {
    // A copy, which stays valid in the coroutine across the waits below.
    const auto scene = Services::Current().State<LaunchOptions>().scene;
    if (scene.empty()) {
        sceneRouter->LoadTitle();
        co_return;
    }
    // When the time runs out, the flow goes on even if the user data has not loaded.
    co_await WaitUntil([] { return UserDataManager::Instance().IsLoaded(); }, BackendWaitSeconds);
    if (scene == tessivar::SceneRouter::BattleSceneName) {
        // Content, session and match context are prepared in this order before the load at the
        // end, so the context is written by the time Battle opens.
        co_await UserDataManager::Instance().GrantStarterContentAsync();
        co_await NetRunnerController::Instance().StartSinglePlayerAsync();
        ComputerMatch::Challenge("Water", 0).WriteContext();
    }
    SceneManager::Current().Load(scene);
}

} // namespace tessivar
