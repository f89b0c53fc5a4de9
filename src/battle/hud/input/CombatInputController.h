#pragma once

#include "actionqueue/BattleViews.h"
#include "platform/ui/scene/SceneComponent.h"
#include "platform/ui/scene/SceneProperties.h"
#include "platform/ui/widgets/Widgets.h"

namespace tessivar {

class NoticeView;
class UnitView;

/// Turns taps into attacks: choosing the attacker, then a unit with two taps or the base with one. Attack
/// mode is the selection's stage `AttackReady`, so whatever clears the selection ends it.
class CombatInputController : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Button, attackBaseButton);
    SCENE_REF(Button, cancelButton);
    SCENE_REF(Label, statusText);
    SCENE_REF(Link<NoticeView>, notices);
    SCENE_VALUE(bool, attacking, SetAttacking);

    bool IsInAttackMode() const;
    bool CanClickEnemyBase() const;

    /// For while no card is selected and the player may act.
    void HandleCellClick(BoardSide side, int cell);
    void OnEnemyBaseClicked();
    void CancelAttackMode();

    /// Shows the attacker and what it can reach, on boards that were just cleared.
    void ShowHighlights();

private:
    void Awake() override;

    void HandleLocalCellClick(int cell);
    void HandleEnemyCellClick(int cell);
    void ExecuteAttack(int target);
    void ApplyTargetHighlights(int attacker) const;

    Ref<UnitView> markedAttacker;
};

} // namespace tessivar
