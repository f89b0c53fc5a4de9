/*
 * Runs the tutorial's steps one after another in a coroutine, which waits on two flags that event
 * handlers set: modalClosed for pages and actionCompleted for the player's action. Initialize()
 * builds the steps and subscribes to the match and the overlay, and has to come before
 * StartTutorial(), which does nothing without steps. Subscriptions and coroutine both belong to
 * `running`, so a single release in CompleteTutorial() ends them together.
 */
#include "battle/tutorial/TutorialManager.h"

#include <algorithm>
#include <ranges>

#include "battle/tutorial/overlay/TutorialOverlayUI.h"
#include "battle/views/input/BattleStateManager.h"
#include "content/text/Loc.h"
#include "net/BattleNetGameManager.h"
#include "net/LocalPlayerState.h"
#include "net/MatchContext.h"
#include "platform/runtime/Log.h"

namespace tessivar {
namespace {

constexpr double PauseAfterPages = 0.15;

} // namespace

using enum TutorialTrigger;

void TutorialManager::Initialize(BattleNetGameManager* manager) {
    if (isActive) return;
    gm = manager;
    gmLife = gm ? gm->Life() : Lifetime();
    if (!MatchContext::IsTutorial()) return SetActive(false);

    // Initialize() may be called again before the start. Dropping the earlier subscriptions keeps
    // an event from being handled twice.
    running.Release();
    steps = BuildSteps();
    // Without an overlay no page can be closed, so the steps stop at the first one; the match goes on.
    auto* overlay = overlayUI.Get();
    holding = !steps.empty() && overlay;
    if (gm) WatchBattle();
    if (overlay) {
        overlay->HideAll();
        overlay->OnModalClosed.Subscribe(running, [this] { modalClosed = true; });
    }
    Log::Info("[Tutorial] Initialized with {0} steps", steps.size());
}

void TutorialManager::StartTutorial() {
    if (isActive || !MatchContext::IsTutorial() || steps.empty()) return;
    // CurrentStep() is null while this is false, so no trigger could complete a step.
    isActive = true;
    running.StartRoutine(RunStepsCo());
    Log::Info("[Tutorial] Started");
}

void TutorialManager::CompleteTutorial() {
    isActive = false;
    holding = false;
    if (auto* overlay = overlayUI.Get()) overlay->HideAll();
    // The routine holds references into `steps`, so it has to go before the vector is cleared.
    // Listeners are told last, when the tutorial is already inactive.
    running.Release();
    steps.clear();
    OnTutorialCompleted();
    Log::Info("[Tutorial] Completed!");
}

const TutorialStep* TutorialManager::CurrentStep() const {
    // After the last step the index equals the number of steps, which also gives null.
    return isActive && currentStepIndex < std::ssize(steps) ? &steps[currentStepIndex] : nullptr;
}

bool TutorialManager::IsActionAllowed(TutorialAction action) const {
    const auto* step = CurrentStep();
    // One shared flag is enough. If a step allows PlayCard | EndTurn, which is 9, then EndTurn (8)
    // overlaps and passes, while Attack (2) does not.
    return !step || Overlap(action, step->allowedActions);
}

int TutorialManager::MySide() const {
    const auto* local = LocalPlayerState::Find();
    // The lifetime is checked before `gm` is touched, since the pointer is not cleared when the
    // battle goes. The methods below rely on this: they use `gm` only after finding a side of 0 or
    // more.
    return local && gmLife.IsAlive() && gm->IsNetSpawned() ? local->MySide() : -1;
}

bool TutorialManager::IsMyTurn() const {
    const int side = MySide();
    return side >= 0 && gm->ActivePlayer() == gm->State().player[side];
}

bool TutorialManager::IsMyAction(int side) const {
    return side == MySide();
}

bool TutorialManager::HasAttackableUnits() const {
    const int side = MySide();
    if (side < 0) return false;
    for (int cell = 0; cell < CellCount; ++cell)
        if (gm->CanUnitAttack(side, cell)) return true;
    return false;
}

bool TutorialManager::HasEnemyUnits() const {
    const int side = MySide();
    return side >= 0 && gm->Rules().HasAnyUnitInternal(OtherSide(side));
}

void TutorialManager::WatchBattle() {
    // Makes a handler that reports the trigger when the local player is the one acting. It takes
    // the side first and ignores the other arguments, so one lambda fits all three events.
    const auto whenMine = [this](TutorialTrigger trigger) {
        return [this, trigger](int side, auto...) {
            if (IsMyAction(side)) Notice(trigger);
        };
    };
    gm->CardPlayedFx.Subscribe(running, whenMine(CardPlayed));
    gm->OnAttackExecuted.Subscribe(running, whenMine(AttackExecuted));
    gm->OnBaseAttacked.Subscribe(running, whenMine(BaseAttacked));
    gm->OnPhaseChanged.Subscribe(running, [this](GamePhase phase) { HandlePhaseChanged(phase); });
    if (auto* local = LocalPlayerState::Find())
        local->OnMatchEnded.Subscribe(running, [this](bool) { CompleteTutorial(); });
    if (!BattleStateManager::HasInstance()) return;
    BattleStateManager::Instance().OnModeChanged.Subscribe(
        running, [this](BattleStateManager::InputMode mode) {
            // The phase change can report the same turn as well. Whichever comes second finds the
            // step already completed and does nothing.
            if (mode == BattleStateManager::InputMode::Ready) Notice(EnemyTurnEnd, " (BSM)");
        });
}

void TutorialManager::HandlePhaseChanged(GamePhase phase) {
    if (phase != GamePhase::Playing || !IsMyTurn()) return;
    // A step has a single trigger, so at most one of the two matches. TurnEnded may thus be met
    // when the turn comes back, if NotifyEndTurn() has not met it before.
    for (const auto trigger : {EnemyTurnEnd, TurnEnded})
        Notice(trigger, " (phase)");
}

void TutorialManager::NotifyEndTurn() {
    // Steps that wait for BaseAttacked or EnemyTurnEnd are not completed by the button. Past this
    // check a current step exists, so the log line can read its trigger.
    if (!Awaits(CardPlayed) && !Awaits(TurnEnded) && !Awaits(AttackExecuted)) return;
    actionCompleted = true;
    Log::Info("[Tutorial] Step {0} completed by EndTurn (was {1})", currentStepIndex, CurrentStep()->trigger);
}

void TutorialManager::Notice(TutorialTrigger trigger, std::string_view source) {
    if (!Awaits(trigger)) return;
    actionCompleted = true;
    Log::Info("[Tutorial] Step {0} completed: {1}{2}", currentStepIndex, trigger, source);
}

bool TutorialManager::Awaits(TutorialTrigger trigger) const {
    const auto* step = CurrentStep();
    return step && !actionCompleted && step->trigger == trigger;
}

Routine TutorialManager::RunStepsCo() {
    // The loop counts in the member itself, because CurrentStep() and the event handlers read it
    // while the routine is suspended.
    for (currentStepIndex = 0; currentStepIndex < std::ssize(steps); ++currentStepIndex)
        co_await AdvanceStepCo();
    CompleteTutorial();
}

Routine TutorialManager::AdvanceStepCo() {
    auto& step = steps[currentStepIndex];
    actionCompleted = false;
    Log::Info("[Tutorial] Step {0}: trigger={1} pages={2} mission={3}", currentStepIndex, step.trigger,
              step.PageCount(), step.HasMission());
    co_await Seconds(step.delayBefore);
    // Without a battle IsMyTurn() stays false, and the wait would not end.
    if (step.waitForMyTurn && gm) co_await WaitForMyTurnCo();
    // This comes after the wait for the turn, so that it judges the board the player will act on,
    // and before OnStepChanged, so that listeners find the step in its final form.
    SkipAttackWithoutTargets(step);
    OnStepChanged(currentStepIndex);

    if (step.HasModal())
        co_await ShowPagesCo();
    else
        Log::Info("[Tutorial] Step {0}: no modal (pages={1})", currentStepIndex, step.PageCount());
    if (step.IsActionStep()) co_await WaitForActionCo();
    co_await Seconds(stepTransitionDelay);
}

Routine TutorialManager::WaitForMyTurnCo() {
    Log::Info("[Tutorial] Step {0}: waiting for my turn...", currentStepIndex);
    while (!IsMyTurn())
        co_await NextFrame();
    Log::Info("[Tutorial] Step {0}: my turn confirmed", currentStepIndex);
}

// A player who has summoned nothing cannot attack, and is asked for another summon instead.
void TutorialManager::SkipAttackWithoutTargets(TutorialStep& step) const {
    // Both sides are needed: with two units ready but no enemy unit on the board, the step is
    // still rewritten. The change is made in `steps` itself, so CurrentStep() and Awaits() see the
    // new trigger.
    if (step.trigger != AttackExecuted || (HasAttackableUnits() && HasEnemyUnits())) return;
    Log::Info("[Tutorial] Step {0} auto-skip: no targets", currentStepIndex);
    step.missionText = Loc::Get("tut.mission.summon_end");
    step.highlightTarget = HighlightTarget::None;
    step.trigger = TurnEnded;
}

Routine TutorialManager::ShowPagesCo() {
    const auto& step = steps[currentStepIndex];
    Log::Info("[Tutorial] Step {0}: ShowModal({1} pages), overlayUI={2}", currentStepIndex, step.PageCount(),
              overlayUI.Get() ? "OK" : "NULL");
    if (auto* overlay = overlayUI.Get())
        overlay->ShowModal(step.pages, currentStepIndex, static_cast<int>(steps.size()));
    // Clearing the flag here drops a close left over from an earlier step. The subscription made
    // in Initialize() sets it again.
    for (modalClosed = false; !modalClosed;)
        co_await NextFrame();
    Log::Info("[Tutorial] Step {0}: modal closed", currentStepIndex);
    co_await Seconds(PauseAfterPages);
}

// What the player did before the mission was set does not count.
Routine TutorialManager::WaitForActionCo() {
    const auto& step = steps[currentStepIndex];
    // The overlay is fetched anew after each wait, not kept across frames. A step without a
    // mission gets its highlight but no toast.
    if (auto* overlay = overlayUI.Get()) {
        if (step.HasMission()) overlay->ShowToast(step.missionText);
        overlay->ApplyHighlight(step.highlightTarget);
    }
    // The match has to run during this wait, or the action that ends it could not take place. It
    // is held again as soon as the action is noticed, before the checkmark and the next step's
    // pages.
    holding = false;
    for (actionCompleted = false; !actionCompleted;)
        co_await NextFrame();
    holding = true;
    if (auto* overlay = overlayUI.Get()) overlay->HideHighlight();

    // Without a mission no toast was shown, so there is none to tick off. Otherwise the defaults
    // give 0.8 seconds here and 0.3 in AdvanceStepCo() before the next step begins.
    if (!step.HasMission()) co_return;
    if (auto* overlay = overlayUI.Get()) overlay->CompleteToast();
    co_await Seconds(checkmarkDisplayTime);
    if (auto* overlay = overlayUI.Get()) overlay->HideToast();
}

} // namespace tessivar
