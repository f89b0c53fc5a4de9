/*
 * Supplies the standard settings and adds a battle's components to a scene, returning references
 * that hold only as long as the scene keeps them. The manager receives the whole settings; the
 * other four are told only whether to log.
 */
#include "net/BattleComponents.h"

#include "actionqueue/ActionQueueManager.h"
#include "actionqueue/stream/ActionStreamPlayer.h"
#include "actionqueue/stream/ClientGameState.h"
#include "content/decks/AIDeckPoolSO.h"
#include "content/decks/StarterDeckConfigSO.h"
#include "net/BattleNetGameManager.h"
#include "net/LocalPlayerState.h"
#include "platform/runtime/Scene.h"

namespace tessivar {

BattleSettings ShippedBattleSettings() {
    return {.starterDeckConfig = StarterDeckConfigSO::Shipped(),
            .aiDeckPool = AIDeckPoolSO::Shipped(),
            .turnDurationSeconds = 60.f};
}

BattleComponents AddBattleComponents(Scene& scene, const BattleSettings& settings) {
    const BattleComponents added{.manager = scene.Add<BattleNetGameManager>(settings),
                                 .localPlayer = scene.Add<LocalPlayerState>(),
                                 .actionQueue = scene.Add<ActionQueueManager>(),
                                 .streamPlayer = scene.Add<ActionStreamPlayer>(),
                                 .mirror = scene.Add<ClientGameState>()};
    // Whatever a component does while being added comes before its log setting. `added` is const,
    // but that fixes the references, not the components behind them.
    added.localPlayer.logStateChanges = settings.log;
    added.actionQueue.log = settings.log;
    added.streamPlayer.SetLogging(settings.log);
    added.mirror.SetLogging(settings.log);
    return added;
}

} // namespace tessivar
