#include "battle/hud/input/UnitSelectionManager.h"

#include "battle/hud/LocalBattle.h"
#include "battle/views/board/BoardSelectionManager.h"
#include "battle/views/board/BoardWorldView.h"
#include "battle/views/cards/UnitInfoCardView.h"
#include "battle/views/input/BattleStateManager.h"
#include "battle/views/unit/UnitView.h"
#include "content/cards/CardContent.h"
#include "platform/runtime/Log.h"

namespace tessivar {
namespace {

UnitView* UnitShownAt(BoardSide side, int cell) {
    auto* unit = BoardSelectionManager::Instance().GetUnit(side, cell);
    return unit && unit->IsShown() ? unit : nullptr;
}

bool IsAttacking() {
    return LocalBattle::Input().Selection().HasAttacker();
}

} // namespace

bool UnitSelectionManager::IsCardViewVisible() const {
    return unitInfoCardView->IsShowing();
}

void UnitSelectionManager::Inspect(BoardSide side, int cell) {
    const auto* unit = UnitShownAt(side, cell);
    if (!(unit ? enableUnitSelection : hideOnEmptyClick)) return;
    const bool isNew = unit && unit != SelectedUnit();
    SelectUnit(nullptr);
    if (!isNew) return;
    ShowUnitInfo(side, cell);
    LocalBattle::Board(side)->SelectCell(cell);
}

void UnitSelectionManager::ShowUnitInfo(BoardSide side, int cell) {
    auto* unit = UnitShownAt(side, cell);
    if (!unit) {
        if (hideOnEmptyClick && !IsAttacking()) HideCardView();
    } else if (enableUnitSelection) {
        selected = {unit, cell, side};
        ShowUnitInfo(*unit);
    }
}

void UnitSelectionManager::SelectUnit(UnitView* unit) {
    if (unit) {
        selected.unit = unit;
        ShowUnitInfo(*unit);
    } else {
        HideCardView();
        BoardSelectionManager::Instance().ClearAllSelections();
    }
}

void UnitSelectionManager::ShowUnitInfo(const UnitView& unit) const {
    const auto* card = unit.SourceCardId() == CardId::None ? CardContent::TryGetByUnitType(unit.UnitType())
                                                           : CardContent::TryGet(unit.SourceCardId());
    Log::Info("[UnitSelectionManager] UnitView: SourceCardId={0}, UnitType={1}", unit.SourceCardId(),
              unit.UnitType());
    if (card) {
        unitInfoCardView->Show(*card, unit.DisplayedHp(), unit.BaseHp(), unit.DisplayedAtk(), unit.BaseAtk());
        Log::Info("[UnitSelectionManager] ShowUnitInfo (cardDef): {0}, sprite={1}, ATK={2}/{3}, HP={4}/{5}",
                  card->name, unit.Sprite().empty() ? "null" : unit.Sprite(), unit.DisplayedAtk(),
                  unit.BaseAtk(), unit.DisplayedHp(), unit.BaseHp());
    } else {
        unitInfoCardView->ShowUnitOnly(unit.UnitName(), unit.Sprite(), unit.DisplayedHp(), unit.BaseHp(),
                                       unit.DisplayedAtk(), unit.BaseAtk(), Tribe::None);
        Log::Info("[UnitSelectionManager] ShowUnitInfo (unitType fallback): type={0}, name={1}, ATK={2}/{3}, "
                  "HP={4}/{5}",
                  unit.UnitType(), unit.UnitName(), unit.DisplayedAtk(), unit.BaseAtk(), unit.DisplayedHp(),
                  unit.BaseHp());
    }
}

void UnitSelectionManager::HideCardView() {
    selected = {};
    unitInfoCardView->Hide();
}

} // namespace tessivar
