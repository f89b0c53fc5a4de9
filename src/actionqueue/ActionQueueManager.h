#pragma once

#include "actionqueue/BoardViews.h"
#include "actionqueue/IActionQueueContext.h"
#include "actionqueue/PendingActions.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Singleton.h"

#include <vector>

namespace tessivar {

// Resolves a battle's actions on the authority, one at a time and breadth-first: each is executed, recorded
// and shown, and what it caused goes to the end of the queue. When the queue runs dry, the recorded stream
// is sent and victory is checked.
//
// Enqueueing into an idle queue executes that first action at once; everything else happens from the next
// frame on, so a caller may enqueue several in a row. A handler of any event may enqueue or clear.
class ActionQueueManager : public Component, public Singleton<ActionQueueManager> {
public:
    // Past this many actions in one run, effects are taken to be triggering each other without end.
    static constexpr int MaxActionsPerRun = 1000;

    // The pause after each action. At 0, and without a visualizer, a whole resolution takes one frame.
    float minActionDelay = 0.2f;
    float maxVisualizationWait = 5.f;
    bool log = true;

    Event<const GameAction&> OnActionEnqueued;
    Event<> OnQueueStarted;
    Event<const GameAction&> OnActionStarted;
    Event<const GameAction&> OnActionCompleted;
    // After the stream has been sent and victory checked.
    Event<> OnQueueEmpty;

    // Also finds the views in the loaded scenes. The match must clear the queue before it goes away.
    void Initialize(IActionQueueContext& match);
    void SetVisualizer(IActionVisualizer* newVisualizer) { visualizer = newVisualizer; }
    void FindBoardViews();

    void EnqueueAction(const GameAction& action);
    void EnqueueActions(const std::vector<GameAction>& actions);
    // Abandons everything, the action in progress too, without a broadcast, a victory check or an event.
    void Clear();
    // Holds the queue before its next action.
    void Pause() { isPaused = true; }
    void Resume() { isPaused = false; }

    bool IsEmpty() const { return pending.IsEmpty() && !currentAction; }
    bool IsProcessing() const { return isProcessing; }
    const GameAction* CurrentAction() const { return currentAction; }
    int QueueCount() const { return pending.Count(); }
    // The side's cells that a unit is on its way to.
    CellSet CellsAwaitingSummons(int side) const;
    bool HasAuthority() const { return context && context->HasStateAuthority(); }

protected:
    void Awake() override { ClaimInstance(this); }
    void OnDestroy() override { Abandon(); }

private:
    void StartProcessing(bool wasBusy);
    void Abandon();

    Routine ProcessQueue();
    // Started event, executor, record, animation, completed event. A failure in any of them is logged and
    // ends the action, which then counts as executed and shown.
    Routine ProcessAction(GameAction& action, bool yieldsAfterExecuting);
    // Shows the action and waits for its animation to end, for at most maxVisualizationWait; it may then
    // play on.
    Routine VisualizeAction(const GameAction& action);
    GameAction TakeNextAction();
    // Answers false for an action that turned out void.
    bool Execute(GameAction& action);
    void Record(GameAction& action);
    void AppendDerivedActions(GameAction& parent, int actionsRun);
    void Drain();

    void HandleQueueStarted();
    void HandleQueueEmpty();

    SwitchedLog lines{log, "[ActionQueue] "};
    IActionQueueContext* context = nullptr;
    ViewRef<IActionVisualizer> visualizer;
    BoardViews boardViews;

    PendingActions pending;
    // Lives in the processing routine, so that it outlasts a Clear from one of its own handlers.
    GameAction* currentAction = nullptr;
    // Lent to each action for what it causes, which saves an allocation for every one.
    std::vector<GameAction> derivedStorage;

    RoutineHandle processing;
    // Tells code that has called a handler whether the queue was cleared meanwhile.
    unsigned clearCount = 0;
    bool isProcessing = false;
    bool isPaused = false;
};

} // namespace tessivar
