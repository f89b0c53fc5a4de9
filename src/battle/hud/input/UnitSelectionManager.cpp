/*
 * Shows the info card of a tapped unit and turns a second tap on one's own unit into the choice of
 * an attacker. Two pieces of state are kept apart: `selected` is the unit that the next tap is
 * compared with, and `mark` is the cell this class highlighted itself. Taps come in through
 * Inspect or the ShowUnitInfo that takes a cell, and both end in the ShowUnitInfo that takes a
 * unit, which fills the card. Deselect undoes both card and marks, and also runs when the input
 * goes idle or a card is selected.
 */
#include "battle/hud/input/UnitSelectionManager.h"

#include "battle/hud/LocalBattle.h"
#include "battle/views/board/BoardSelectionManager.h"
#include "battle/views/board/BoardWorldView.h"
#include "battle/views/cards/UnitInfoCardView.h"
#include "battle/views/input/BattleStateManager.h"
#include "battle/views/unit/UnitView.h"
#include "content/cards/CardContent.h"
#include "platform/runtime/Format.h"
#include "ui/widgets/Convert.h"

namespace tessivar {
namespace {

// A unit that is there but not shown counts as an empty cell, so a tap on it opens no card.
UnitView* UnitShownAt(BoardSide side, int cell) {
    auto* unit = BoardSelectionManager::Instance().GetUnit(side, cell);
    return unit && unit->IsShown() ? unit : nullptr;
}

std::string NameOf(const UnitView* unit) {
    return unit ? FromQt(unit->objectName()) : "null";
}

} // namespace

void UnitSelectionManager::OnEnable() {
    // A missing card view is only logged; marks and the choice of an attacker work without it.
    if (!unitInfoCardView) Log::Error("[UnitSelectionManager] 유닛 정보 카드 뷰가 연결되지 않았습니다");
    auto& input = LocalBattle::Input();
    input.OnModeChanged.Subscribe(WhileEnabled(), [this](BattleStateManager::InputMode mode) {
        lines.Info("InputMode changed to: {0}", mode);
        if (mode == BattleStateManager::InputMode::Idle) Deselect();
    });
    input.OnSelectionChanged.Subscribe(WhileEnabled(), [this] {
        const auto type = LocalBattle::Input().Selection().Type();
        // Other selection types leave the card up, notably AttackReady, in which the attacker's or
        // target's card is meant to stay.
        if (type != SelectionType::CardSelected && type != SelectionType::Targeting) return;
        Deselect();
        lines.Info("Card/Targeting mode - hiding panel");
    });
}

bool UnitSelectionManager::IsCardViewVisible() const {
    return unitInfoCardView && unitInfoCardView->IsShowing();
}

void UnitSelectionManager::LogTap(BoardSide side, int cell, const UnitView* unit) const {
    Log::Info("[UnitSelectionManager] OnUnitClicked: index={0}, side={1}, unit={2}", cell, side,
              NameOf(unit));
}

// A first tap on a unit marks it and shows its card. A second one closes the card for an enemy
// unit or outside the player's turn, and otherwise makes the unit the attacker.
void UnitSelectionManager::Inspect(BoardSide side, int cell) {
    auto* unit = UnitShownAt(side, cell);
    if (!unit) return HideOnEmptyCell();
    LogTap(side, cell, unit);
    // With selection switched off, the card is all a tap gives: nothing is marked or remembered,
    // so no second tap can choose an attacker.
    if (!enableUnitSelection) return ShowUnitInfo(*unit);
    const auto& input = LocalBattle::Input();
    Log::Info("[UnitSelectionManager] Mode={0}, SelectionType={1}", input.CurrentMode(),
              input.Selection().Type());
    // Units can be inspected while the queue runs; the card stays until something else puts it away.
    if (input.IsResolving()) {
        lines.Info("Resolving mode - ignoring click");
        // Forgets the earlier unit, so the next tap after the queue has run counts as a first one
        // and can't choose an attacker by surprise.
        selected = {};
        return ShowUnitInfo(*unit);
    }
    // The unit is compared as well as its place: if another unit now stands on the same cell, the
    // tap is a first tap on that one.
    if (unit != selected.unit || side != selected.side || cell != selected.cell) {
        Select(side, cell, *unit);
        ShowUnitInfo(*unit);
        return lines.Info("Unit click - showing info: index={0}, side={1}", cell, side);
    }
    if (side == BoardSide::Enemy) {
        Deselect();
        return lines.Info("Double-click enemy unit - hiding panel");
    }
    if (!input.IsMyTurn()) {
        Deselect();
        return lines.Info("Double-click but not my turn - hiding panel");
    }
    // The choice may not take effect, so the selection is read again before the card is brought
    // back. That call looks the unit up anew and, in attack mode, leaves the highlights as they
    // are.
    LocalBattle::Input().SelectAttacker(cell);
    lines.Info("Double-click → SelectAttacker({0})", cell);
    // Choosing the attacker redraws the boards, which takes the card away.
    if (LocalBattle::Input().Selection().HasAttacker()) ShowUnitInfo(side, cell);
}

void UnitSelectionManager::ShowUnitInfo(BoardSide side, int cell) {
    auto* unit = UnitShownAt(side, cell);
    if (!unit) return HideOnEmptyCell();
    LogTap(side, cell, unit);
    if (!enableUnitSelection) return ShowUnitInfo(*unit);
    const auto type = LocalBattle::Input().Selection().Type();
    if (type == SelectionType::AttackReady) {
        // Sets `selected` directly instead of calling Select, whose ClearMarks would wipe the
        // boards' selections, the attacker's mark among them, as no card is chosen in this mode.
        selected = {unit, cell, side};
        ShowUnitInfo(*unit);
        return lines.Info("Attack mode - showing info (highlight preserved): {0}", cell);
    }
    Select(side, cell, *unit);
    ShowUnitInfo(*unit);
    lines.Info("Card/Targeting mode - showing target info: {0}", cell);
}

// If a shown unit is on the cell, only the card goes and the marks stay. Otherwise the move is
// treated like a tap on an empty cell, with the same setting and attack mode exception.
void UnitSelectionManager::OnMoveEnded(BoardSide side, int cell) {
    if (!UnitShownAt(side, cell)) return HideOnEmptyCell();
    HideCardView();
}

void UnitSelectionManager::HideOnEmptyCell() {
    if (!hideOnEmptyClick) return;
    // In attack mode an empty cell can mean an attack on the base or a cancel, so clearing here
    // would take away marks that are still in use.
    if (LocalBattle::Input().Selection().Type() == SelectionType::AttackReady)
        return lines.Info("Attack mode - empty click ignored (CombatInputController handles)");
    Deselect();
    lines.Info("Empty click - hiding panel");
}

// While a card is chosen the boards also mark what it needs, such as the cell its unit will stand on: only
// the unit's own mark is taken back then.
void UnitSelectionManager::Select(BoardSide side, int cell, UnitView& unit) {
    // Has to come before the new mark is set, because it works from the old one.
    ClearMarks();
    selected = {&unit, cell, side};
    if (auto* board = BoardSelectionManager::Instance().GetBoard(side)) {
        board->SelectCell(cell);
        // Recorded only when a board was really highlighted. The order is side then cell, while
        // `selected` takes the cell first.
        mark = {side, cell};
        Log::Info("[UnitSelectionManager] ShowSelectionHighlight: side={0}, index={1}", side, cell);
    }
}

void UnitSelectionManager::Deselect() {
    HideCardView();
    ClearMarks();
}

// The mark is forgotten on both paths. Without a chosen card, the selections on all boards are
// cleared, not just this class's own.
void UnitSelectionManager::ClearMarks() {
    auto& boards = BoardSelectionManager::Instance();
    const auto [side, cell] = std::exchange(mark, {});
    if (!LocalBattle::Input().Selection().HasCard()) return boards.ClearAllSelections();
    // The board's selection is taken back only if it is still the cell marked here. If 4 was
    // marked and the card's input has since selected 7, then 7 stays.
    if (auto* board = boards.GetBoard(side); board && cell >= 0 && board->SelectedDataIndex() == cell)
        board->ClearSelection();
}

// Shows the card without marking a cell, as no cell is given. Null puts away the card and the
// marks.
void UnitSelectionManager::SelectUnit(UnitView* unit) {
    if (unit) {
        selected.unit = unit;
        ShowUnitInfo(*unit);
    } else {
        Deselect();
    }
}

void UnitSelectionManager::OnAttackExecuted(int attacker, int target) {
    lines.Info("Attack executed: {0} → {1}", attacker, target);
    Deselect();
}

void UnitSelectionManager::OnCombatEnded() {
    Deselect();
    lines.Info("Combat ended - panel hidden");
}

// Tries the sources from richest to poorest: the card's definition, then the unit type with the
// unit's own name, then the sprite alone. It sets neither `selected` nor a mark; callers do that
// first.
void UnitSelectionManager::ShowUnitInfo(const UnitView& unit) {
    Log::Info("[UnitSelectionManager] ShowUnitInfo called: unitView={0}", NameOf(&unit));
    if (!unitInfoCardView)
        return Log::Error("[UnitSelectionManager] 유닛 정보 카드 뷰가 연결되지 않았습니다");
    Log::Info("[UnitSelectionManager] UnitView: SourceCardId={0}, UnitType={1}", unit.SourceCardId(),
              unit.UnitType());
    CardId cardId = unit.SourceCardId();
    // A unit without a source card may still have one registered for its type. If that search
    // finds none either, the id stays None and the branches below take over.
    if (cardId == CardId::None && unit.UnitType() > 0) {
        cardId = CardContent::GetCardIdByUnitType(unit.UnitType());
        Log::Info("[UnitSelectionManager] ★ Fallback search: unitType={0} → cardId={1}", unit.UnitType(),
                  cardId);
    }
    const std::string sprite = unit.Sprite();
    if (const auto* card = cardId == CardId::None ? nullptr : CardContent::TryGet(cardId)) {
        // The card view takes the HP pair before the attack pair, each as displayed then base
        // value; the log lines print attack first.
        unitInfoCardView->Show(*card, unit.DisplayedHp(), unit.BaseHp(), unit.DisplayedAtk(), unit.BaseAtk());
        Log::Info("[UnitSelectionManager] ShowUnitInfo (cardDef): {0}, sprite={1}, ATK={2}/{3}, HP={4}/{5}",
                  card->name, sprite.empty() ? "null" : sprite, unit.DisplayedAtk(), unit.BaseAtk(),
                  unit.DisplayedHp(), unit.BaseHp());
    } else if (unit.UnitType() > 0) {
        // Also reached when the id is set but has no definition. A nameless unit of type 7 is
        // shown as "Unit_7".
        const std::string name =
            unit.UnitName().empty() ? Format("Unit_{0}", unit.UnitType()) : unit.UnitName();
        unitInfoCardView->ShowUnitOnly(name, sprite, unit.DisplayedHp(), unit.BaseHp(), unit.DisplayedAtk(),
                                       unit.BaseAtk(), Tribe::None);
        Log::Info("[UnitSelectionManager] ShowUnitInfo (unitType fallback): type={0}, name={1}, ATK={2}/{3}, "
                  "HP={4}/{5}",
                  unit.UnitType(), name, unit.DisplayedAtk(), unit.BaseAtk(), unit.DisplayedHp(),
                  unit.BaseHp());
    } else if (!sprite.empty()) {
        // With neither card nor type, the scene object's name is the only label left.
        unitInfoCardView->ShowUnitOnly(NameOf(&unit), sprite, unit.DisplayedHp(), unit.BaseHp(),
                                       unit.DisplayedAtk(), unit.BaseAtk(), Tribe::None);
        Log::Info("[UnitSelectionManager] ShowUnitInfo (sprite fallback): {0}, ATK={1}/{2}, HP={3}/{4}",
                  NameOf(&unit), unit.DisplayedAtk(), unit.BaseAtk(), unit.DisplayedHp(), unit.BaseHp());
    } else {
        Log::Warning("[UnitSelectionManager] Cannot show info - no CardId, UnitType, or Sprite for {0}",
                     NameOf(&unit));
        // Nothing identifies the unit, so the card is hidden rather than left showing the previous
        // one. This also empties `selected`, so the next tap on the unit is a first tap again.
        HideCardView();
    }
}

// Forgets the unit even when there is no view to hide. Marks are left to Deselect, which is why
// OnMoveEnded can call this alone.
void UnitSelectionManager::HideCardView() {
    selected = {};
    if (unitInfoCardView) unitInfoCardView->Hide();
}

} // namespace tessivar
