/*
 * Moves the game from scene to scene. A load by name waits for the overlay's fade to black if
 * there is an overlay that is not black yet, and otherwise runs at once. A battle is offered to
 * the running network session first, and is loaded by name only when no session runs or the build
 * order lacks the scene.
 */
#include "routing/SceneRouter.h"

#include "net/NetRunnerController.h"
#include "platform/realtime/SessionRunner.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Text.h"
#include "routing/SceneTransitionManager.h"

namespace tessivar {

void SceneRouter::LoadBattle() {
    if (!TryLoadBattleViaRunner()) LoadSceneByName(BattleSceneName);
}

void SceneRouter::LoadSceneByName(std::string_view sceneName) {
    if (IsBlank(sceneName)) return Log::Error("[SceneRouter] sceneName is null/empty");
    if (SceneManager::Current().ActiveName() == sceneName) return;

    // The name is copied because the load may run when the fade ends, after the view's own text is
    // gone.
    const auto load = [name = std::string(sceneName)] { SceneManager::Current().Load(name); };
    auto* transition = SceneTransitionManager::Find();
    if (transition && !transition->IsBlack())
        transition->FadeOut(load);
    else
        load();
}

bool SceneRouter::TryLoadBattleViaRunner() {
    auto* sessions = NetRunnerController::Find();
    if (!sessions || !sessions->IsRunning()) return false;
    auto& runner = *sessions->Runner();
    if (!IsRunnerMasterClient(runner)) {
        // True here means that the load is taken care of, which keeps `LoadBattle` from loading
        // the scene by name on this peer alone.
        Log::Info("[SceneRouter] Runner is not master. Waiting for master scene load...");
        return true;
    }

    const int buildIndex = BattleBuildIndex();
    if (buildIndex < 0) {
        Log::Warning("[SceneRouter] The battle is not in the build order; loading it by name");
        return false;
    }
    Log::Info("[SceneRouter] Runner.LoadScene Battle (buildIndex={0})", buildIndex);
    // The overlay fades in after a load only if it was black by then, so it is set black before
    // the runner starts.
    if (auto* transition = SceneTransitionManager::Find()) transition->SetBlackImmediate();
    runner.LoadScene(buildIndex);
    return true;
}

bool SceneRouter::IsRunnerMasterClient(const SessionRunner& runner) {
    return runner.IsSinglePlayer() || runner.IsMasterClient();
}

// Failing its own name, the first scene whose name holds it.
int SceneRouter::BattleBuildIndex() const {
    if (battleBuildIndex >= 0) return battleBuildIndex;
    if (const int index = SceneManager::BuildIndexOf(BattleScenePath); index >= 0) return index;
    const auto& order = SceneManager::BuildOrder;
    const auto found = std::ranges::find_if(
        order, [](std::string_view name) { return name.find(BattleScenePath) != name.npos; });
    return found == order.end() ? -1 : static_cast<int>(found - order.begin());
}

} // namespace tessivar
