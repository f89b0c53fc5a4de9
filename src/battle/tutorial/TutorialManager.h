#pragma once

#include <string_view>
#include <vector>

#include "battle/tutorial/TutorialStep.h"
#include "net/state/GamePhase.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Singleton.h"
#include "ui/scene/SceneComponent.h"

namespace tessivar {

class BattleNetGameManager;
class TutorialOverlayUI;

// Leads the player through the steps of the tutorial battle. It watches the match and changes nothing in it.
class TutorialManager : public tessivar::SceneComponent, public Singleton<TutorialManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Link<TutorialOverlayUI>, overlayUI);
    SCENE_SETTING(float, stepTransitionDelay) = 0.3f;
    SCENE_SETTING(float, checkmarkDisplayTime) = 0.8f;

    // A step is about to show its pages.
    Event<int /*index*/> OnStepChanged;
    Event<> OnTutorialCompleted;

    // In any match but the tutorial, these two start nothing.
    void Initialize(BattleNetGameManager* manager);
    void StartTutorial();
    // Also when the match ends before the steps do.
    void CompleteTutorial();
    // The player has pressed End Turn, which also completes a step that asks for a card or an attack.
    void NotifyEndTurn();
    // The hand's choices. No step waits for a card to be chosen, only for its play.
    void NotifyCardSelected() {}
    void NotifyCardDeselected() {}
    // A step moves on when its pages close or its action is done; nothing else moves it.
    void OnManualAdvance() {}

    bool IsActive() const { return isActive; }
    // The match must wait: from the start of a tutorial match until its steps are done, but for each
    // step's action phase. A page is then due, open or fading, and what the player does would outrun it.
    bool HoldsMatch() const { return holding; }
    int CurrentStepIndex() const { return currentStepIndex; }
    // Null unless the tutorial runs.
    const TutorialStep* CurrentStep() const;
    bool IsActionAllowed(TutorialAction action) const;

    bool IsMyTurn() const;
    bool IsMyAction(int side) const;
    bool HasAttackableUnits() const;
    bool HasEnemyUnits() const;

private:
    void Awake() override { ClaimInstance(this); }

    void WatchBattle();
    void HandlePhaseChanged(GamePhase phase);
    // Completes the current step's action if that is its trigger. `source` is for the log.
    void Notice(TutorialTrigger trigger, std::string_view source = {});
    bool Awaits(TutorialTrigger trigger) const;
    // -1 unless there is a battle to ask about it.
    int MySide() const;

    Routine RunStepsCo();
    Routine AdvanceStepCo();
    Routine WaitForMyTurnCo();
    void SkipAttackWithoutTargets(TutorialStep& step) const;
    Routine ShowPagesCo();
    Routine WaitForActionCo();

    BattleNetGameManager* gm = nullptr;
    // Of `gm`, which may go before the scene does.
    Lifetime gmLife;
    // Owns the subscriptions and the steps' routine.
    Owner running;
    std::vector<TutorialStep> steps;
    int currentStepIndex = -1;
    bool isActive = false;
    bool holding = false;
    bool actionCompleted = false;
    bool modalClosed = false;
};

} // namespace tessivar
