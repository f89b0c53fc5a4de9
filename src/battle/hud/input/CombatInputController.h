#pragma once

#include "actionqueue/BattleViews.h"
#include "platform/runtime/Event.h"
#include "ui/scene/SceneComponent.h"
#include "ui/scene/SceneProperties.h"
#include "ui/widgets/Widgets.h"

namespace tessivar {

class BoardWorldView;
class NoticeView;
class UnitView;

// Turns taps into attacks: choosing the attacker, then a unit with two taps or the base with one. Attack
// mode is the selection's stage `AttackReady`, so whatever clears the selection ends it.
class CombatInputController : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Button, attackBaseButton);
    SCENE_REF(Button, cancelButton);
    SCENE_REF(Label, statusText);
    SCENE_REF(Link<NoticeView>, notices);
    // Shows the bar with its cancel button; also from the HUD's entry into attack mode until the attacker is
    // chosen.
    SCENE_VALUE(bool, attacking, SetAttacking);
    // Two taps on the same enemy unit within this many seconds of game time attack it at once.
    SCENE_SETTING(float, doubleClickThreshold) = 0.3f;

    Event<int /*attacker*/> OnAttackerSelected;
    // Not for the base.
    Event<int /*attacker*/, int /*target*/> OnAttackRequested;
    // Of either side.
    Event<int /*attacker*/, int /*target*/> OnAttackExecuted;

    // The HUD hands them over once the boards know their sides.
    void SetLocalBoardView(BoardWorldView* view);
    void SetEnemyBoardView(BoardWorldView* view);

    bool IsInAttackMode() const { return SelectedAttackerIndex() >= 0; }
    bool IsInCombatMode() const { return IsInAttackMode(); }
    bool IsSelectingTarget() const { return IsInAttackMode() && SelectedAttackerIndex() >= 0; }
    int SelectedAttackerIndex() const;
    int SelectedTargetIndex() const;
    bool CanClickEnemyBase() const;

    // For while no card is selected and the player may act: before an attacker is chosen, and after.
    void HandleNoneStateClick(BoardSide side, int cell);
    void HandleAttackReadyClick(BoardSide side, int cell);
    void OnEnemyCellSelected(int cell);
    void OnEnemyBaseClicked();

    // Attack mode begins with the attacker's choice, so entering it only waits for that.
    void EnterCombatMode();
    void CancelAttackMode();
    // Takes the bar and the attacker's mark away, and leaves the selection alone.
    void ForceIdle();

    // Shows the attacker and what it can reach, on boards that were just cleared.
    void ShowHighlights();
    void HighlightTarget(int cell) const;

private:
    void Awake() override;

    void HandleLocalCellClick(int cell);
    // Whether this tap repeats the last one tested; it is then the last one.
    bool CheckDoubleClick(int side, int cell);
    void SelectAttacker(int cell);
    void ExecuteAttack(int target);
    void ApplyTargetHighlights(int attacker) const;

    Ref<BoardWorldView> localBoardView;
    Ref<BoardWorldView> enemyBoardView;
    Ref<UnitView> markedAttacker;
    // Outlives selections and turns.
    double lastClickTime = 0;
    int lastClickedCell = -1;
    int lastClickedSide = -1;
};

} // namespace tessivar
