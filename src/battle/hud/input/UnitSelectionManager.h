#pragma once

#include "actionqueue/BattleViews.h"
#include "platform/runtime/Log.h"
#include "ui/scene/SceneComponent.h"
#include "ui/scene/SceneProperties.h"

namespace tessivar {

class UnitInfoCardView;
class UnitView;

// Shows the card of the unit that the player tapped, and marks its cell. That works at any time; a second
// tap on the same unit puts the card away, or in the player's own turn asks for that unit as attacker.
class UnitSelectionManager : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Link<UnitInfoCardView>, unitInfoCardView);
    SCENE_SETTING(bool, hideOnEmptyClick) = true;
    SCENE_SETTING(bool, enableUnitSelection) = true;
    SCENE_SETTING(bool, logStateTransitions) = true;

    // Null, -1 and `Local` while no unit's card is shown.
    UnitView* SelectedUnit() const { return selected.unit; }
    int SelectedUnitIndex() const { return selected.cell; }
    BoardSide SelectedUnitSide() const { return selected.side; }
    bool IsCardViewVisible() const;

    // A tap that served nothing else: it marks a unit and shows its card, or else puts the card away.
    void Inspect(BoardSide side, int cell);
    // A tap within a move: the card comes or goes. While a card is chosen the tapped unit is marked;
    // during an attack the marks stay as they are.
    void ShowUnitInfo(BoardSide side, int cell);
    // A tap beside the boards, after the selection has been dropped.
    void OnEmptyClicked() { HideOnEmptyCell(); }
    // A tap that finished or cancelled a move puts the card away.
    void OnMoveEnded(BoardSide side, int cell);
    // Shows the unit's card without marking a cell. Null puts the card away.
    void SelectUnit(UnitView* unit);
    void HideCardView();
    // An attack outdates the card that is shown.
    void OnAttackExecuted(int attacker, int target);
    void OnCombatEnded();

private:
    void OnEnable() override;
    void LogTap(BoardSide side, int cell, const UnitView* unit) const;
    void Select(BoardSide side, int cell, UnitView& unit);
    void Deselect();
    void ClearMarks();
    void HideOnEmptyCell();
    void ShowUnitInfo(const UnitView& unit);

    struct Selected {
        Ref<UnitView> unit;
        int cell = -1;
        BoardSide side = BoardSide::Local;
    };
    Selected selected;
    struct Mark {
        BoardSide side = BoardSide::Local;
        int cell = -1;
    };
    Mark mark;
    SwitchedLog lines{logStateTransitions, "[UnitSelectionManager] "};
};

} // namespace tessivar
