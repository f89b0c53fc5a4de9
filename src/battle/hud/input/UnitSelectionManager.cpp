#include "battle/hud/input/UnitSelectionManager.h"

#include "battle/views/board/BoardSelectionManager.h"
#include "battle/views/board/BoardWorldView.h"
#include "battle/views/cards/UnitInfoCardView.h"
#include "battle/views/unit/UnitView.h"
#include "content/cards/CardContent.h"

namespace tessivar {

void UnitSelectionManager::Inspect(BoardSide side, int cell) {
    auto& boards = *BoardSelectionManager::Instance();
    boards.ClearAllSelections();
    if (boards.GetUnit(side, cell) == selectedUnit) return HideCardView();
    ShowUnitInfo(side, cell);
    if (selectedUnit) boards.GetBoard(side)->SelectCell(cell);
}

void UnitSelectionManager::ShowUnitInfo(BoardSide side, int cell) {
    auto* unit = BoardSelectionManager::Instance()->GetUnit(side, cell);
    if (!unit || !unit->IsShown()) return HideCardView();
    selectedUnit = unit;
    ShowUnitInfo(*unit);
}

void UnitSelectionManager::ShowUnitInfo(const UnitView& unit) const {
    const auto* card = unit.SourceCardId() == CardId::None ? CardContent::TryGetByUnitType(unit.UnitType())
                                                           : CardContent::TryGet(unit.SourceCardId());
    if (card)
        unitInfoCardView->Show(*card, unit.DisplayedHp(), unit.BaseHp(), unit.DisplayedAtk(), unit.BaseAtk());
    else
        unitInfoCardView->ShowUnitOnly(unit.UnitName(), unit.Sprite(), unit.DisplayedHp(), unit.BaseHp(),
                                       unit.DisplayedAtk(), unit.BaseAtk(), Tribe::None);
}

void UnitSelectionManager::HideCardView() {
    selectedUnit = {};
    unitInfoCardView->HideImmediate();
}

} // namespace tessivar
