#pragma once

#include "actionqueue/BattleViews.h"
#include "platform/ui/scene/SceneComponent.h"
#include "platform/ui/scene/SceneProperties.h"

namespace tessivar {

class UnitInfoCardView;
class UnitView;

/// Shows the card of the unit that the player tapped. That works at any time, and changes nothing else.
class UnitSelectionManager : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Link<UnitInfoCardView>, unitInfoCardView);

    /// A tap that served nothing else: it marks a unit and shows its card, or else puts the card away.
    void Inspect(BoardSide side, int cell);
    /// A tap within a move: the card comes or goes, and the marks on the boards stay as they are.
    void ShowUnitInfo(BoardSide side, int cell);
    void HideCardView();

private:
    void ShowUnitInfo(const UnitView& unit) const;

    Ref<UnitView> selectedUnit;
};

} // namespace tessivar
