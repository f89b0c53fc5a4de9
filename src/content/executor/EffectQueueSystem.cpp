/*
 * Runs effect requests first in, first out, and pauses when one needs a target. ProcessNext takes
 * a request off the queue and either executes it or parks it in pendingRequest, from where
 * ProvideTarget sends it on to ExecuteRequest. The state and pendingRequest have to change
 * together, because event handlers may call back into the queue in the middle of a step.
 */
#include "content/executor/EffectQueueSystem.h"

#include "content/cards/CardDef.h"
#include "content/cards/UnitDef.h"
#include "platform/runtime/Log.h"

#include <utility>

namespace tessivar {
namespace {

// Bounds one ProcessAll call, since effects whose handlers keep enqueuing more could otherwise run
// on forever.
constexpr int MaxSteps = 100;

} // namespace

EffectQueueSystem::EffectQueueSystem(CardEffectExecutor::IGameContext& game, bool logging)
    : context(game), log(logging) {}

TargetFilter EffectQueueSystem::PendingTargetFilter() const {
    return pendingRequest ? pendingRequest->effect.targetFilter : TargetFilter::None;
}

void EffectQueueSystem::Enqueue(const EffectRequest& request) {
    queue.push_back(request);
    OnEnqueued(request);
    lines.Info("+ {0} (mode={1})", request.effect.type, request.effect.targetingMode);
}

void EffectQueueSystem::EnqueueRange(std::span<const EffectRequest> requests) {
    for (const auto& request : requests)
        Enqueue(request);
}

void EffectQueueSystem::EnqueueCardEffects(const CardDef& def, int casterSide) {
    for (const auto& effect : def.effects)
        if (effect.IsValid()) Enqueue(EffectRequest::FromCard(effect, def.cardId, casterSide));
    lines.Info("Card '{0}' enqueued {1} effects", def.name, def.effects.size());
}

// Summon effects are left out here, whichever trigger is asked for.
void EffectQueueSystem::EnqueueUnitTriggerEffects(const UnitDef& unitDef, EffectTrigger trigger, int unitSide,
                                                  int unitCell) {
    for (const auto& effect : unitDef.GetEffectsByTrigger(trigger))
        if (effect.IsValid() && !effect.IsSummon())
            Enqueue(EffectRequest::FromUnit(effect, unitDef.unitType, unitSide, unitCell));
}

bool EffectQueueSystem::ProcessNext() {
    // Returns true without touching the queue, so a caller that loops has to test for waiting
    // itself, as ProcessAll does.
    if (IsWaitingForTarget()) {
        lines.Info("Already waiting for target");
        return true;
    }
    if (queue.empty()) {
        // The state becomes Idle before the event is raised, so a handler that steps again on the
        // empty queue does not raise it a second time.
        if (std::exchange(state, EffectQueueState::Idle) != EffectQueueState::Idle) {
            OnQueueEmpty();
            lines.Info("✓ Queue empty");
        }
        return false;
    }

    // Copied and popped before it runs: handlers may enqueue or clear, which would invalidate a
    // reference into the queue.
    const auto request = queue.front();
    queue.pop_front();
    if (request.NeedsTargetSelection())
        AwaitTarget(request);
    else
        ExecuteRequest(request);
    return true;
}

void EffectQueueSystem::ProcessAll() {
    for (int step = 0; step < MaxSteps; ++step)
        if (!ProcessNext() || IsWaitingForTarget()) return;
    Log::Error("[EffectQueue] ProcessAll safety limit reached!");
}

void EffectQueueSystem::ProvideTarget(int targetCell, int targetSide) {
    // While another request executes, the state is Executing even if a request is parked, so a
    // target is refused until that execution ends.
    if (!IsWaitingForTarget() || !pendingRequest)
        return Log::Warning("[EffectQueue] ProvideTarget called but not waiting!");
    // Empties pendingRequest before executing, otherwise ExecuteRequest would end in
    // WaitingForTarget again. The request is not asked again whether it needs a target, so a base,
    // whose cell is -1, does not park it twice.
    const auto request = std::exchange(pendingRequest, std::nullopt)->WithTarget(targetCell, targetSide);
    lines.Info("Target provided: cell={0}, side={1}", targetCell, targetSide);
    ExecuteRequest(request);
}

void EffectQueueSystem::CancelTargeting() {
    if (!IsWaitingForTarget()) return;
    lines.Info("Targeting cancelled");
    Clear();
}

// Raises no event. Called from a handler during an execution, it does not stop the effect in
// progress.
void EffectQueueSystem::Clear() {
    queue.clear();
    pendingRequest.reset();
    state = EffectQueueState::Idle;
}

void EffectQueueSystem::DebugLogQueue() const {
    Log::Info("[EffectQueue] State={0}, Count={1}", state, Count());
    if (pendingRequest)
        Log::Info("  Pending: {0} filter={1}", pendingRequest->effect.type, PendingTargetFilter());
    for (int position = 0; const auto& request : queue)
        Log::Info("  [{0}] {1} mode={2}", position++, request.effect.type, request.effect.targetingMode);
}

// State and request are stored before the event goes out, so a handler can call ProvideTarget
// straight away.
void EffectQueueSystem::AwaitTarget(const EffectRequest& request) {
    state = EffectQueueState::WaitingForTarget;
    pendingRequest = request;
    const auto& effect = request.effect;
    lines.Info("⏳ Waiting for target: {0} filter={1}", effect.type, effect.targetFilter);
    OnTargetRequired(request, effect.targetFilter);
}

void EffectQueueSystem::ExecuteRequest(const EffectRequest& request) {
    const auto& effect = request.effect;
    // This may overwrite WaitingForTarget when a request runs ahead of the queue; pendingRequest
    // keeps the fact that one is still parked, and the last line restores the state from it.
    state = EffectQueueState::Executing;
    OnExecutionStarted(request);
    lines.Info("▶ Executing: {0} target=({1},{2})", effect.type, request.targetSide, request.targetCell);

    const auto result =
        CardEffectExecutor::ExecuteEffect(effect, request.casterSide, request.targetCell, request.targetSide,
                                          &context, log, request.casterCell);
    OnExecutionCompleted(request, result);
    lines.Info("✓ {0} hits={1}", effect.type, result.targetsHit);
    // A request may wait for its target: one that waited before, or one a handler has stepped on to.
    state = pendingRequest ? EffectQueueState::WaitingForTarget : EffectQueueState::Idle;
}

} // namespace tessivar
