/*
 * Builds an effect queue together with the context it works on, and passes what that queue reports
 * on to the match. A finished effect raises its event first, and then the cells it killed are
 * cleared. An emptied queue goes to the same Resolution handler that the action queue uses.
 * InitEffectSystem has to run first: before it, and after cleanup, EffectQueue answers null.
 */
#include "net/resolution/EffectSystem.h"

#include "content/executor/EffectQueueSystem.h"
#include "net/BattleMatch.h"
#include "net/BattleNetGameManager.h"
#include "net/resolution/EffectContext.h"

namespace tessivar {

struct EffectSystem::Hosted {
    explicit Hosted(BattleMatch& match) : context(match), queue(context, match.settings.log) {}

    // Must stay declared before queue, which is constructed from it: members are built in
    // declaration order and destroyed in reverse.
    EffectContext context;
    EffectQueueSystem queue;
};

EffectSystem::EffectSystem(BattleMatch& match) : match(match) {}

// Defined here because unique_ptr needs the complete Hosted to delete it, and the header only
// declares that type.
EffectSystem::~EffectSystem() = default;

void EffectSystem::InitEffectSystem() {
    hosted = std::make_unique<Hosted>(match);
    hosted->queue.OnExecutionCompleted.Subscribe(match.whileSpawned,
                                                 std::bind_front(&EffectSystem::HandleEffectCompleted, this));
    hosted->queue.OnQueueEmpty.Subscribe(match.whileSpawned, [this] { match.resolution.HandleQueueEmpty(); });
    match.log.Info("[Effects] System initialized");
}

void EffectSystem::CleanupEffectSystem() {
    hosted.reset();
    match.log.Info("[Effects] System cleaned up");
}

EffectQueueSystem* EffectSystem::EffectQueue() const {
    return hosted ? &hosted->queue : nullptr;
}

void EffectSystem::HandleEffectCompleted(const EffectRequest& request, const EffectResult& result) {
    if (!result.executed) return;
    match.events.OnEffectExecuted(request.casterSide, request.targetCell, result);
    ProcessDeathsFromResult(result);
}

void EffectSystem::HandleTriggerExecuted(EffectTrigger trigger, int side, int cellIndex,
                                         const EffectResult& result) {
    if (!result.executed) return;
    match.events.OnTriggerEffectExecuted(trigger, side, cellIndex, result);
    ProcessDeathsFromResult(result);
}

// The dead leave the board without a death effect, a discard or an entry in the stream.
void EffectSystem::ProcessDeathsFromResult(const EffectResult& result) {
    for (const auto& [side, cell] : result.killedPositions)
        match.manager.ClearCellInternal(side, cell);
}

void EffectSystem::DebugLogEffectQueue() const {
    if (hosted) hosted->queue.DebugLogQueue();
}

} // namespace tessivar
