#pragma once

#include "content/executor/CardEffectExecutor.h"
#include "content/executor/EffectRequest.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Log.h"

#include <deque>
#include <optional>
#include <span>

namespace tessivar {

struct UnitDef;

enum class EffectQueueState { Idle = 0, WaitingForTarget = 1, Executing = 2 };

// Feeds effects to the CardEffectExecutor in arrival order, and waits where the player must pick a target.
class EffectQueueSystem {
public:
    Event<const EffectRequest&> OnEnqueued;
    Event<const EffectRequest&, TargetFilter> OnTargetRequired;
    Event<const EffectRequest&> OnExecutionStarted;
    Event<const EffectRequest&, const EffectResult&> OnExecutionCompleted;
    // Only raised by a step taken while a request is still executing, as from one of the handlers above.
    Event<> OnQueueEmpty;

    // The game must outlive the queue.
    explicit EffectQueueSystem(CardEffectExecutor::IGameContext& game, bool logging = false);

    int Count() const { return static_cast<int>(queue.size()); }
    EffectQueueState State() const { return state; }
    bool IsIdle() const { return state == EffectQueueState::Idle; }
    bool IsWaitingForTarget() const { return state == EffectQueueState::WaitingForTarget; }
    bool IsExecuting() const { return state == EffectQueueState::Executing; }
    const std::optional<EffectRequest>& PendingRequest() const { return pendingRequest; }
    TargetFilter PendingTargetFilter() const;

    void Enqueue(const EffectRequest& request);
    void EnqueueRange(std::span<const EffectRequest> requests);
    // Every effect of the card, whatever its trigger.
    void EnqueueCardEffects(const CardDef& def, int casterSide);
    void EnqueueUnitTriggerEffects(const UnitDef& unitDef, EffectTrigger trigger, int unitSide, int unitCell);

    // Takes one step. False when there was nothing to do; waiting for a target counts as something.
    bool ProcessNext();
    // Steps until the queue is empty or waits for a target, 100 times at most.
    void ProcessAll();
    // Runs the waiting request. The cell is trusted: pick it with TargetResolver::GetSelectableCells.
    void ProvideTarget(int targetCell, int targetSide);
    // Drops the waiting request and everything behind it.
    void CancelTargeting();
    void Clear();
    // Runs one request at once, ahead of the queue. A request that waits for its target goes on waiting.
    void ExecuteRequest(const EffectRequest& request);

    void DebugLogQueue() const;

private:
    void AwaitTarget(const EffectRequest& request);

    std::deque<EffectRequest> queue;
    CardEffectExecutor::IGameContext& context;
    bool log;
    SwitchedLog lines{log, "[EffectQueue] "};
    EffectQueueState state = EffectQueueState::Idle;
    std::optional<EffectRequest> pendingRequest;
};

} // namespace tessivar
