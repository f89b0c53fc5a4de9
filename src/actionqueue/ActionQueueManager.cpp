/*
 * Runs queued actions through one coroutine that takes an action, executes, records and shows it,
 * then appends what it caused to the queue. Enqueueing starts that coroutine if none is running,
 * and once nothing is pending Drain closes the run and lets the board views redraw themselves
 * again. Handlers called along the way may clear the queue, so the routines compare `clearCount`
 * with the value they saw at their start and leave the shared state alone once it differs.
 * Exceptions are caught per action, which keeps the queue moving.
 */
#include "actionqueue/ActionQueueManager.h"

#include "actionqueue/VisualizationWait.h"
#include "actionqueue/resolve/ActionDispatch.h"
#include "actionqueue/resolve/SummonPlacement.h"
#include "platform/runtime/SceneManager.h"

#include <stdexcept>
#include <typeinfo>

namespace tessivar {
namespace {

// What may not be cut from an endless chain without leaving a corpse, an unseen unit or a card paid for
// nothing.
bool FinishesWhatIsUnderWay(const GameAction& parent, const GameAction& derived) {
    switch (derived.type) {
    case GameActionType::Death: return derived.unitHasFallen;
    case GameActionType::SummonUnit: return parent.type == GameActionType::PlayCard;
    case GameActionType::CellClear:
    case GameActionType::SpawnVisual: return true;
    default: return false;
    }
}

void ReportFailure(GameAction& action, const std::exception& failure) {
    Log::Error("[ActionQueue] ❌ Action '{0}' threw exception: {1}\n{2}", action.type, failure.what(),
               typeid(failure).name());
    action.isExecuted = action.isVisualized = true;
}

// Runs one stage of an action and answers whether it went through. A failure ends the action, not the queue.
bool Attempt(GameAction& action, auto stage) {
    try {
        stage();
        return true;
    } catch (const std::exception& failure) {
        ReportFailure(action, failure);
        return false;
    }
}

} // namespace

void ActionQueueManager::Initialize(IActionQueueContext& match) {
    context = &match;
    // A visualizer set beforehand through SetVisualizer is kept.
    if (!visualizer) visualizer = FindComponent<IActionVisualizer>();
    FindBoardViews();
    lines.Info("Initialized with AutoSync control");
}

void ActionQueueManager::FindBoardViews() {
    boardViews.Find();
    lines.Info("Found boards: local={0}, enemy={1}", boardViews.NameOf(BoardSide::Local),
               boardViews.NameOf(BoardSide::Enemy));
}

void ActionQueueManager::EnqueueAction(const GameAction& action) {
    // Read before the append, which would make an idle queue look busy and suppress the start
    // event.
    const bool wasBusy = isProcessing || !pending.IsEmpty();
    pending.Append(GameAction(action));
    OnActionEnqueued(action);
    lines.Info("Enqueued: {0}", action);
    StartProcessing(wasBusy);
}

void ActionQueueManager::EnqueueActions(const std::vector<GameAction>& actions) {
    const bool wasBusy = isProcessing || !pending.IsEmpty();
    // The whole batch is pending before processing starts, so the first action already runs with
    // the others behind it. An empty batch starts nothing.
    for (const GameAction& action : actions) {
        pending.Append(GameAction(action));
        OnActionEnqueued(action);
    }
    StartProcessing(wasBusy);
}

CellSet ActionQueueManager::CellsAwaitingSummons(int side) const {
    // What the current action has caused is not in `pending` until AppendDerivedActions moves it
    // there, so its summons are added here.
    const CellSet waiting = CellsClaimedBy(pending.All(), side);
    return currentAction ? waiting | CellsClaimedBy(currentAction->derivedActions, side) : waiting;
}

void ActionQueueManager::Clear() {
    Abandon();
    lines.Info("Cleared");
}

void ActionQueueManager::Abandon() {
    // Tells routines and callers further up the stack that the state they were working on is gone.
    ++clearCount;
    pending.Clear();
    currentAction = nullptr;
    isProcessing = isPaused = false;
    processing.Stop();
}

void ActionQueueManager::StartProcessing(bool wasBusy) {
    const auto needsRoutine = [this] { return !isProcessing && !pending.IsEmpty(); };
    if (needsRoutine() && !wasBusy) {
        HandleQueueStarted();
        OnQueueStarted();
    }
    // Asked again because a handler of the start event may have cleared the queue, or enqueued and
    // so started the routine from the nested call.
    if (!needsRoutine()) return;

    // The routine runs up to its first suspension inside StartRoutine. If it was cleared there,
    // storing its handle could overwrite that of a newer routine.
    const unsigned clearsBefore = clearCount;
    const RoutineHandle started = StartRoutine(ProcessQueue());
    // Its first action may have cleared the queue, and even started another routine.
    if (clearCount == clearsBefore) processing = started;
}

Routine ActionQueueManager::ProcessQueue() {
    isProcessing = true;
    const auto wasCleared = [this, clearsBefore = clearCount] { return clearCount != clearsBefore; };

    for (int actionsRun = 1; !pending.IsEmpty(); ++actionsRun) {
        // Waits before taking the action, so a paused queue still counts it as pending.
        while (isPaused)
            co_await NextFrame();

        GameAction action = TakeNextAction();
        currentAction = &action;
        // The first action always yields, so that its caller finishes before anything it caused is queued.
        co_await ProcessAction(action, actionsRun == 1);
        // Leaves without Drain, since the members may by now belong to another run.
        if (wasCleared()) co_return;

        AppendDerivedActions(action, actionsRun);
        currentAction = nullptr;
        if (minActionDelay > 0) co_await Seconds(minActionDelay);
    }
    Drain();
}

// The action lives in the processing routine, which outlasts this one.
Routine ActionQueueManager::ProcessAction(GameAction& action, bool yieldsAfterExecuting) {
    const auto wasCleared = [this, clearsBefore = clearCount] { return clearCount != clearsBefore; };
    bool tookPlace = false;
    bool isSound = Attempt(action, [&] {
        OnActionStarted(action);
        // A handler of the started event may have cleared the queue, and then the action must not
        // execute.
        if (!wasCleared()) tookPlace = Execute(action);
    });
    if (wasCleared()) co_return;
    if (yieldsAfterExecuting || minActionDelay > 0) co_await NextFrame();

    // A void action skips recording and showing but still gets its completed event; one whose
    // executor threw gets none of the three.
    if (tookPlace) {
        isSound = Attempt(action, [&] { Record(action); });
        if (wasCleared()) co_return;
        if (isSound) {
            // Attempt takes a plain callable, which cannot suspend this routine, so the awaited
            // stage needs a try block of its own.
            try {
                co_await VisualizeAction(action);
            } catch (const std::exception& failure) {
                ReportFailure(action, failure);
                isSound = false;
            }
        }
    }
    // Set before the completed event, so its handlers see a finished action, even a void one.
    action.isExecuted = action.isVisualized = true;
    if (isSound) Attempt(action, [&] { OnActionCompleted(action); });
}

Routine ActionQueueManager::VisualizeAction(const GameAction& action) {
    if (!visualizer) co_return;
    visualizer->Visualize(action);
    co_await AwaitVisualization(visualizer, maxVisualizationWait);
}

GameAction ActionQueueManager::TakeNextAction() {
    GameAction action = pending.Take();
    // An action that already carries derived actions keeps its own vector.
    if (action.derivedActions.empty()) action.derivedActions.swap(derivedStorage);
    return action;
}

bool ActionQueueManager::Execute(GameAction& action) {
    if (context) {
        ActionStep step{*context, action, pending, SwitchedLog(log)};
        ExecuteAction(step);
        return !step.isVoid;
    }
    // Before the match is set, what only shows still goes through.
    switch (RulesOf(action.type)) {
    // The exception ends up in Attempt, so this action is logged and dropped while the queue goes
    // on.
    case ActionRules::Executor: throw std::logic_error("The queue has no match to act on");
    case ActionRules::Unhandled: WarnUnhandled(action.type, SwitchedLog(log)); break;
    case ActionRules::ShownOnly: break;
    }
    return true;
}

void ActionQueueManager::Record(GameAction& action) {
    // HasAuthority is false without a match, which also guards the use of `context`.
    if (HasAuthority()) context->RecordActionToStream(action);
    action.isExecuted = true;
}

void ActionQueueManager::AppendDerivedActions(GameAction& parent, int actionsRun) {
    // Tested for equality so that a long run logs this once, not for each action past the limit.
    if (actionsRun == MaxActionsPerRun)
        Log::Error("[ActionQueue] ❌ {0} actions in one run: further effects are dropped", MaxActionsPerRun);

    // Up to action 999 everything caused is queued. From the 1000th on only what completes
    // something begun gets through.
    for (GameAction& derived : parent.derivedActions)
        if (actionsRun < MaxActionsPerRun || FinishesWhatIsUnderWay(parent, derived))
            pending.Append(std::move(derived));
    // clear keeps the capacity, and the swap hands that buffer back for the next action.
    parent.derivedActions.clear();
    derivedStorage.swap(parent.derivedActions);
}

void ActionQueueManager::Drain() {
    // Comes first, so that an action enqueued by the calls below finds the queue idle and starts a
    // new run.
    isProcessing = false;
    if (HasAuthority()) context->BroadcastActionStream();
    if (context) context->CheckVictoryCondition();
    HandleQueueEmpty();
    OnQueueEmpty();
    if (visualizer) visualizer->ClearSpellCache();
    lines.Info("Queue empty");
}

void ActionQueueManager::HandleQueueStarted() {
    if (!context) return;
    // Actions execute before they are shown, so a periodic redraw could reveal a result ahead of
    // its animation.
    boardViews.CallEach(&IBoardView::DisableAutoSync);
    lines.Info("★ Queue started - AutoSync DISABLED");
}

void ActionQueueManager::HandleQueueEmpty() {
    if (!context) return;
    // Brings the views level with the board at once instead of leaving that to their next periodic
    // redraw.
    boardViews.CallEach(&IBoardView::SyncAll);
    boardViews.CallEach(&IBoardView::EnableAutoSync);
    lines.Info("★ Queue empty - AutoSync ENABLED + SyncAll");
}

} // namespace tessivar
