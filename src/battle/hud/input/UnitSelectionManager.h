#pragma once

#include "actionqueue/BattleViews.h"
#include "ui/scene/SceneComponent.h"
#include "ui/scene/SceneProperties.h"

namespace tessivar {

class UnitInfoCardView;
class UnitView;

// Shows the card of the unit that the player tapped. That works at any time, and changes nothing else.
class UnitSelectionManager : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Link<UnitInfoCardView>, unitInfoCardView);
    SCENE_SETTING(bool, hideOnEmptyClick) = true;
    SCENE_SETTING(bool, enableUnitSelection) = true;

    // Null, -1 and `Local` while no unit's card is shown.
    UnitView* SelectedUnit() const { return selected.unit; }
    int SelectedUnitIndex() const { return selected.cell; }
    BoardSide SelectedUnitSide() const { return selected.side; }
    bool IsCardViewVisible() const;

    // A tap that served nothing else: it marks a unit and shows its card, or else puts the card away.
    void Inspect(BoardSide side, int cell);
    // A tap within a move: the card comes or goes, and the marks on the boards stay as they are.
    void ShowUnitInfo(BoardSide side, int cell);
    // Shows the unit's card without marking a cell. Null puts the card away.
    void SelectUnit(UnitView* unit);
    void HideCardView();
    // An attack outdates the card that is shown.
    void OnCombatEnded() { SelectUnit(nullptr); }

private:
    void ShowUnitInfo(const UnitView& unit) const;

    struct Selected {
        Ref<UnitView> unit;
        int cell = -1;
        BoardSide side = BoardSide::Local;
    };
    Selected selected;
};

} // namespace tessivar
