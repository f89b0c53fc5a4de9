/*
 * Turns taps on the hand, the boards and the enemy portrait into a selection and finally into a
 * play request. A tap on a card selects it; board taps then go to targeting if the selection has
 * reached that stage, or else to the summon or spell handler. A summon whose Play effect needs a
 * target takes a second tap for it. The selection lives in the shared input state, and
 * `ShowHighlights` derives the lit cells from it. The two Execute methods for cards copy what they
 * need out of the selection before cancelling it, then send the request.
 */
#include "battle/hud/input/CardPlayInput.h"

#include "battle/hud/LocalBattle.h"
#include "battle/hud/hand/HandPresenter.h"
#include "battle/hud/input/UnitSelectionManager.h"
#include "battle/hud/status/NoticeView.h"
#include "battle/tutorial/TutorialManager.h"
#include "battle/views/board/BoardSelectionManager.h"
#include "battle/views/board/BoardWorldView.h"
#include "battle/views/input/BattleStateManager.h"
#include "content/cards/CardContent.h"
#include "content/cards/UnitContent.h"
#include "content/text/Loc.h"
#include "net/BattleNetGameManager.h"
#include "net/board/AttackRules.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Log.h"

namespace tessivar {
namespace {

constexpr BoardSide BothBoards[] = {BoardSide::Local, BoardSide::Enemy};

// Call this while a card is selected: it hands back a reference, so it has no way to say that
// there is none.
const CardDef& SelectedCard() {
    return CardContent::Get(LocalBattle::Input().SelectedCardId());
}

// Only once the selection has come as far as its target.
std::optional<Aim> CurrentAim() {
    const bool isTargeting = LocalBattle::Input().Selection().Type() == SelectionType::Targeting;
    return isTargeting ? Aim::Of(SelectedCard()) : std::nullopt;
}

// Boards are named as the player sees them, the rules count sides by number; `SideOf` translates
// between the two.
CellSet TargetsOn(BoardSide side, const Aim& aim) {
    return aim.Targets(LocalBattle::Manager()->Rules(), LocalBattle::Input().MySide(),
                       LocalBattle::SideOf(side));
}

CellSet BaseCellsOn(BoardSide side, const Aim& aim) {
    return aim.BaseCells(LocalBattle::Manager()->Rules(), LocalBattle::Input().MySide(),
                         LocalBattle::SideOf(side));
}

bool HasAnyTarget(const Aim& aim) {
    return aim.HasValidTargets(LocalBattle::Manager()->Rules(), LocalBattle::Input().MySide());
}

// The input state keeps one board's cells: the enemy's, when the effect reaches both.
void StoreTargetableMask(const Aim& aim) {
    CellSet cells = TargetsOn(BoardSide::Enemy, aim);
    // With units on both boards and a filter for any unit, the stored mask therefore holds enemy
    // cells alone.
    if (cells.none()) cells = TargetsOn(BoardSide::Local, aim);
    std::array<bool, CellCount> mask{};
    for (int cell = 0; cell < CellCount; ++cell)
        mask[cell] = cells[cell];
    LocalBattle::Input().SetTargetableMask(mask);
}

// Reports the first cause that holds, in this order, and stays silent if none does.
void LogWhyTheHandIsClosed() {
    const auto& input = LocalBattle::Input();
    if (!LocalBattle::IsPlaying())
        Log::Info("[HUD] CanInteractHand=false: Game start sequence in progress");
    else if (!input.IsMyTurn())
        Log::Info("[HUD] CanInteractHand=false: Not my turn");
    else if (input.IsAnimationLocked())
        Log::Info("[HUD] CanInteractHand=false: Animation locked");
    else if (input.CurrentMode() != BattleStateManager::InputMode::Ready)
        Log::Info("[HUD] CanInteractHand=false: Wrong mode ({0})", input.CurrentMode());
}

void EnsureCardModeOnCardSelection() {
    if (LocalBattle::Input().Selection().HasAttacker()) LocalBattle::Input().CancelCurrentAction();
}

// A summon is treated as an aim at an empty cell of the own side, with no condition and a
// single-cell pattern by default, so it shares the target checks and highlights.
constexpr Aim SummonCell{TargetFilter::AllyEmpty};

} // namespace

void CardPlayInput::OnHandSlotClicked(int slot) {
    // A rejected tap does not move the stored time, so rapid tapping cannot prolong the wait: it
    // runs from the last tap that got through.
    if (const double elapsed = Time::Now() - lastCardClickTime; elapsed < CardClickDebounceTime)
        return Log::Info("[HUD] Card click debounced: index={0}, elapsed={1:F3}s", slot, elapsed);
    lastCardClickTime = Time::Now();

    // A chosen attacker is dropped first, so that the checks below judge the state without it.
    // This happens even if the hand then turns out to be closed.
    EnsureCardModeOnCardSelection();
    auto& input = LocalBattle::Input();
    if (!LocalBattle::CanProcessInput()) return LogWhyTheHandIsClosed();
    if (input.GetCard(slot) == CardId::None) return;

    // A first tap selects. A second tap on the same slot casts a spell that needs no target, and
    // puts any other card back.
    if (slot != input.SelectedCardIndex()) {
        SelectCard(slot);
    } else if (SelectedCard().IsSpellCard() && !SelectedCard().RequiresSelection()) {
        Log::Info("[HUD] Instant-cast spell confirmed: {0}", SelectedCard().Id());
        TryPlaySelectedCard();
    } else {
        input.DeselectCard();
        if (auto* tutorial = TutorialManager::Find()) tutorial->NotifyCardDeselected();
    }
}

// Differs from `OnHandSlotClicked` in having no debounce and no tutorial notices. A second tap on
// a spell without a target casts it through `ExecuteSpellCard`, so the card is not flown to the
// discard pile from here.
void CardPlayInput::OnHandCardClicked(int handIndex) {
    auto& input = LocalBattle::Input();
    if (!LocalBattle::CanProcessInput() || input.GetCard(handIndex) == CardId::None) return;
    if (handIndex == input.SelectedCardIndex()) {
        if (SelectedCard().IsSummonCard() || SelectedCard().RequiresSelection()) return input.DeselectCard();
        return ExecuteSpellCard(-1, -1);
    }
    if (!input.CanAfford(handIndex)) return notices->ShowToast("Not enough mana");
    input.SelectCard(handIndex);
    // A summon card can have an aim too, for its Play effect, but that has to wait until a cell is
    // chosen, so only spells start targeting here.
    if (const auto aim = Aim::Of(SelectedCard()); aim && !SelectedCard().IsSummonCard())
        input.BeginSpellTargeting(aim->filter);
    else if (SelectedCard().IsSpellCard())
        ShowPreviewMask(SelectedCard().GetPreviewFilter());
}

void CardPlayInput::SelectCard(int slot) {
    auto& input = LocalBattle::Input();
    // Checked before anything is changed, so a card that costs too much leaves the former
    // selection in place.
    if (!input.CanAfford(slot)) return notices->ShowToast(Loc::Get("battle.toast.not_enough_mana"));
    // Drops the cells stored for the card selected before.
    input.ClearTargetableMask();
    input.SelectCard(slot);
    if (auto* tutorial = TutorialManager::Find()) tutorial->NotifyCardSelected();
    // A summon stops here even if it has a Play effect to aim, because the cell comes first and
    // the target after it.
    if (SelectedCard().IsSummonCard()) return notices->ShowToast(Loc::Get("battle.toast.select_summon_pos"));

    const auto aim = Aim::Of(SelectedCard());
    if (!aim) return notices->ShowToast(Loc::Get("battle.toast.confirm_use"));
    if (aim->condition != EffectCondition::Always)
        Log::Info("[HUD] Spell target condition: {0} ≤ {1}", aim->condition, aim->conditionValue);
    if (HasValidSpellTargets(*aim)) {
        input.BeginSpellTargeting(aim->filter);
        notices->ShowToast(Loc::Get("battle.toast.select_target"));
    } else {
        // The selection is given up, or the player would be left aiming a spell that has nowhere
        // to go.
        Log::Info("[HUD] No valid spell targets for filter={0}", aim->filter);
        input.CancelCurrentAction();
        notices->ShowToast(Loc::Get("battle.toast.no_valid_target"));
    }
}

// `cell` must be a board cell, from 0 to `CellCount` - 1, as the handlers use it to index cell
// sets.
void CardPlayInput::HandleCellClick(BoardSide side, int cell) {
    if (const auto aim = CurrentAim())
        HandleTargetingClick({side, cell}, *aim);
    else
        HandleCardSelectedClick({side, cell});
}

void CardPlayInput::HandleCardSelectedClick(Place place) {
    const auto* card = CardContent::TryGet(LocalBattle::Input().SelectedCardId());
    if (!card)
        LocalBattle::Input().CancelCurrentAction();
    else if (card->IsSummonCard())
        HandleSummonCardClick(place, *card);
    else
        HandleSpellCardClick(place, *card);
}

// A spell that needs a target is aimed as soon as it is chosen; one that is not aimed yet is cast from here,
// or aimed first when its area is still to be shown.
void CardPlayInput::HandleSpellCardClick(Place place, const CardDef& spell) {
    const auto aim = Aim::Of(spell);
    // A tap on the board does not cast such a spell; that takes a second tap on its card.
    if (!aim) return Log::Info("[Input] Instant-cast spell: click card again to cast");
    if (!IsValidTarget(place.side, place.cell, *aim))
        return Log::Info("[Input] Invalid spell target: filter={0}", aim->filter);
    // An area spell takes two taps. The first shows the area and starts targeting, so the second
    // goes to `HandleTargetingClick`, which casts if it falls on the same place.
    if (aim->pattern != PatternId::Single && previewed != place) {
        LocalBattle::Input().BeginSpellTargeting(aim->filter);
        return ShowPatternPreview(place, *aim);
    }
    ClearSpellPatternPreview();
    const bool isBase = BaseCellsOn(place.side, *aim)[place.cell];
    if (isBase) Log::Info("[Input] Spell EnemyUnitOrBase: base target (255)");
    // An empty enemy cell that stands for the base is sent as `TargetIndexNone`, not by its own
    // number, so the request names the base and not the cell tapped.
    ExecuteSpellCard(LocalBattle::SideOf(place.side), isBase ? TargetIndexNone : place.cell);
}

void CardPlayInput::HandleSummonCardClick(Place place, const CardDef& card) {
    if (place.side != BoardSide::Local) return Log::Info("[Input] Summon only on my board");
    if (!TargetsOn(place.side, SummonCell)[place.cell]) return Log::Info("[Input] Cell occupied");

    auto& input = LocalBattle::Input();
    const int unitType = card.SummonUnitType();
    const auto aim = Aim::Of(card);
    if (!UnitContent::TryGetDef(unitType))
        Log::Warning("[Input] UnitContent.TryGetDef failed for unitType={0}", unitType);
    else if (aim)
        Log::Info("[Input] Found Play requiring selection: type={0}, filter={1}", unitType, aim->filter);
    else if (!UnitContent::GetPlayEffects(unitType).empty())
        Log::Info("[Input] Unit has Play but no selection required (auto-targeting)");

    // With something to choose, the cell is stored and the request waits for another tap. If
    // nothing can be chosen, the unit is still summoned, just without a target for its effect.
    if (aim && HasValidTargets(*aim)) {
        input.SetSummonPosition(place.cell, true, aim->filter);
        StoreTargetableMask(*aim);
        Log::Info("[Input] Summon position set: {0}, entering Play targeting (filter={1})", place.cell,
                  aim->filter);
        notices->ShowToast(Loc::Get("battle.toast.select_target"));
    } else {
        Log::Info(aim ? "[Input] Summon position set: {0}, no valid targets for Play - summoning anyway"
                      : "[Input] Summon position set: {0}, no Play - executing immediately",
                  place.cell);
        // Needed even when the summon goes ahead at once, because `ExecuteSummonCard` reads the
        // cell from the selection.
        input.SetSummonPosition(place.cell, false, TargetFilter::None);
        ExecuteSummonCard();
    }
}

// For an area pattern, a tap on a new valid place moves the preview there, and a tap on the place
// already previewed confirms it. A single-cell aim is carried out on the first valid tap. An
// invalid tap changes nothing, so the player can try again.
void CardPlayInput::HandleTargetingClick(Place place, const Aim& aim) {
    const bool isBase = BaseCellsOn(place.side, aim)[place.cell];
    if (!IsValidTarget(place.side, place.cell, aim))
        Log::Info("[Input] Invalid target for filter={0}", aim.filter);
    else if (aim.pattern != PatternId::Single && previewed != place)
        ShowPatternPreview(place, aim);
    else {
        if (isBase) Log::Info("[Input] EnemyUnitOrBase: empty cell → base target (255)");
        ExecuteAt(place.side, isBase ? TargetIndexNone : place.cell);
    }
}

bool CardPlayInput::IsValidTarget(BoardSide side, int cell, const Aim& aim) const {
    // Base cells count in their own right, so an empty enemy cell is accepted when the filter
    // reaches the base.
    return BaseCellsOn(side, aim)[cell] || TargetsOn(side, aim)[cell];
}

// True only once targeting has begun; a card that is merely selected does not open the portrait.
bool CardPlayInput::CanTargetEnemyBase() const {
    const auto aim = CurrentAim();
    return aim && aim->ReachesBase();
}

void CardPlayInput::HandleEnemyBaseClick() {
    if (!CanTargetEnemyBase()) return;
    Log::Info("[Input] Portrait → base target (255)");
    // Sends the same index as a tap on an empty enemy cell would, but without the area preview
    // step.
    ExecuteAt(BoardSide::Enemy, TargetIndexNone);
}

void CardPlayInput::ShowHighlights() {
    // An old area preview goes first, so that it does not linger among the new highlights.
    ClearSpellPatternPreview();
    const auto& selection = LocalBattle::Input().Selection();
    if (!selection.HasCard()) return;
    // A summon with an aim is already choosing the target of its Play effect; one without is still
    // choosing its cell. A selected spell that is not being aimed lights nothing.
    if (const auto aim = CurrentAim(); aim && SelectedCard().IsSummonCard())
        ShowTargetingMask(*aim);
    else if (aim)
        ShowSpellTargetableCells(*aim);
    else if (SelectedCard().IsSummonCard())
        ShowSummonableCells();
    // Keeps the chosen cell marked while the player picks a target for the unit's effect.
    if (auto* board = LocalBattle::Board(BoardSide::Local); board && selection.HasSummonPosition())
        board->SelectCell(selection.SummonPosition());
}

bool CardPlayInput::HasValidSpellTargets(const Aim& spell) const {
    return HasAnyTarget(spell);
}

// A Play effect's condition never narrows its choice, so its aim carries none.
bool CardPlayInput::HasValidTargets(const Aim& play) const {
    const int mine = LocalBattle::Input().MySide();
    // Unit filters are answered by counting units. If the only enemy unit is stealthed, a filter
    // for enemy units finds no target and the summon goes ahead without one; an own stealthed unit
    // does count.
    switch (play.filter) {
    case TargetFilter::AllyUnit: return HasAnyUnit(mine, false);
    case TargetFilter::EnemyUnit: return HasAnyUnit(OtherSide(mine), true);
    case TargetFilter::AnyUnit: return HasAnyUnit(mine, false) || HasAnyUnit(OtherSide(mine), true);
    default: return HasAnyTarget(play);
    }
}

bool CardPlayInput::HasAnyUnit(int side, bool excludeStealth) {
    CellSet units;
    FillUnitMask(units, side, excludeStealth);
    return units.any();
}

void CardPlayInput::FillUnitMask(CellSet& mask, int side, bool excludeStealth) {
    const auto& rules = LocalBattle::Manager()->Rules();
    // Stealth hides a unit from the other side alone, so the flag has no effect on the player's
    // own units. Callers can therefore pass true for either board.
    const bool skipsHidden = excludeStealth && side != LocalBattle::Input().MySide();
    for (int cell = 0; cell < CellCount; ++cell)
        mask[cell] =
            rules.GetCell(side, cell).IsOccupied() && !(skipsHidden && rules.IsCellStealthed(side, cell));
}

// Each board gets its own mask, empty ones too. A spell that may also hit the base lights no cell: the enemy
// portrait offers the base, and any enemy unit or empty enemy cell still takes the tap.
void CardPlayInput::ShowSpellTargetableCells(const Aim& spell) const {
    using enum TargetFilter;
    const bool lightsCells = spell.filter == AllyUnit || spell.filter == EnemyUnit ||
                             spell.filter == AnyUnit || spell.filter == AllyEmpty ||
                             spell.filter == EnemyEmpty || spell.filter == AllyCell ||
                             spell.filter == EnemyCell || spell.filter == AnyCell;
    for (const auto side : BothBoards)
        if (auto* board = LocalBattle::Board(side))
            board->SetTargetableMask(lightsCells ? TargetsOn(side, spell) : CellSet());
    Log::Info("[HUD] Showing spell targetable cells (filter={0})", spell.filter);
}

// A Play effect that picks a unit lights the units it may pick; any other lights the cells its filter names.
void CardPlayInput::ShowTargetingMask(const Aim& aim) const {
    using enum TargetFilter;
    // A filter for an enemy unit or the base counts as picking a unit here, so its enemy units are
    // lit, whereas for a spell the same filter lights no cell.
    const bool picksUnit = aim.filter == AllyUnit || aim.filter == EnemyUnit || aim.filter == AnyUnit ||
                           aim.filter == EnemyUnitOrBase;
    BoardMasks masks;
    for (const auto side : BothBoards)
        if (picksUnit)
            FillUnitMask(masks[static_cast<int>(side)], LocalBattle::SideOf(side), true);
        else
            masks[static_cast<int>(side)] = TargetsOn(side, aim);
    // The loop above fills masks for both boards, even one the filter does not reach. With a
    // filter for own units the enemy mask is filled too, but this step leaves that board dark.
    ApplyTargetMaskByFilter(aim.filter, masks);
    // Both boards are given a mask, empty or not, so that base cells from an earlier aim do not
    // stay lit.
    for (const auto side : BothBoards)
        if (auto* board = LocalBattle::Board(side)) board->SetBaseAttackMask(BaseCellsOn(side, aim));
}

// A filter that reaches both boards lights each with its own cells, never one board's cells on the other.
void CardPlayInput::ApplyTargetMaskByFilter(TargetFilter filter, const BoardMasks& masks) const {
    using enum TargetFilter;
    const bool local = filter == AllyUnit || filter == AllyEmpty || filter == AllyCell || filter == AnyUnit ||
                       filter == AnyCell;
    const bool enemy = filter == EnemyUnit || filter == EnemyEmpty || filter == EnemyCell ||
                       filter == EnemyUnitOrBase || filter == AnyUnit || filter == AnyCell;
    for (const auto side : BothBoards) {
        auto* board = LocalBattle::Board(side);
        if (!board) continue;
        // A board that the filter does not reach is cleared, not skipped, since it may still show
        // the cells of the previous filter.
        if (side == BoardSide::Local ? local : enemy)
            board->SetTargetableMask(masks[static_cast<int>(side)]);
        else
            board->ClearTargetableMask();
    }
}

void CardPlayInput::ShowSummonableCells() const {
    // The filter for empty own cells lights the own board and clears the enemy's.
    ShowTargetingMask(SummonCell);
    Log::Info("[HUD] Showing summonable cells (green highlight)");
}

// The cells that a spell would affect: as targets on the own board, as attack targets on the enemy's.
void CardPlayInput::ShowPreviewMask(TargetFilter filter) const {
    // Carries the filter alone, so no condition narrows the cells that are shown.
    const Aim affected{filter};
    if (auto* board = LocalBattle::Board(BoardSide::Local))
        board->SetTargetableMask(TargetsOn(BoardSide::Local, affected));
    if (auto* board = LocalBattle::Board(BoardSide::Enemy))
        board->SetAttackTargetMask(TargetsOn(BoardSide::Enemy, affected));
}

void CardPlayInput::SetSpellTargetPreview(int cell, BoardSide side) {
    // Has to run before the fields change, because it uses the stored side to find the board whose
    // selection it clears.
    ClearSpellTargetPreview();
    previewedSpellTargetIndex = cell;
    previewedSpellTargetSide = side;
    if (auto* board = LocalBattle::Board(side)) board->SelectCell(cell);
    // Fixed words, in either language, like the older hand handler's.
    notices->ShowToast("Action required");
}

void CardPlayInput::ClearSpellTargetPreview() {
    // With nothing previewed, a selection made on the board for another reason is left as it is.
    if (previewedSpellTargetIndex < 0) return;
    if (auto* board = LocalBattle::Board(previewedSpellTargetSide)) board->ClearSelection();
    if (auto* units = unitSelectionManager.Get()) units->HideCardView();
    previewedSpellTargetIndex = -1;
    previewedSpellTargetSide = BoardSide::Local;
}

void CardPlayInput::ShowSpellPatternPreview(BoardSide side, int cell, const CardDef& spell) {
    const auto aim = Aim::Of(spell);
    // A spell that affects a single cell, or that needs no target, has no area to show.
    if (aim && aim->pattern != PatternId::Single) ShowPatternPreview({side, cell}, *aim);
}

void CardPlayInput::ShowPatternPreview(Place place, const Aim& aim) {
    // The targetable cells go dark on both boards along with any earlier area, so that the new
    // area stands out by itself.
    for (const auto side : BothBoards) {
        LocalBattle::Board(side)->ClearTargetableMask();
        LocalBattle::Board(side)->ClearPatternPreviewMask();
    }
    const auto color = aim.isDamageType ? PatternColorMode::Damage : PatternColorMode::Buff;
    LocalBattle::Board(place.side)
        ->SetPatternPreviewMask(PatternCells(place.cell, aim.pattern), place.cell, color);
    // Remembered so that the next tap on the same place confirms the area instead of showing it
    // again.
    previewed = place;
    Log::Info("[Input] PatternPreview: cell={0} side={1} pattern={2} filter={3} color={4}", place.cell,
              LocalBattle::SideOf(place.side), aim.pattern, aim.filter, color);
    notices->ShowToast(Loc::Get("battle.toast.confirm_area"));
}

void CardPlayInput::ExecuteAt(BoardSide side, int targetIndex) {
    auto& input = LocalBattle::Input();
    // Stored before the choice below, because a summon reads its target back from the selection,
    // while a spell gets it through the arguments.
    input.SetTarget(LocalBattle::SideOf(side), targetIndex);
    if (input.HasSummonPosition())
        ExecuteSummonCard();
    else
        ExecuteSpellCard(LocalBattle::SideOf(side), targetIndex);
}

// The selection goes whether or not the battle accepts the request; hand and boards follow what it decides.
void CardPlayInput::ExecuteSummonCard() {
    auto& input = LocalBattle::Input();
    // Copied first, as the next line clears the selection it comes from.
    const auto play = input.Selection().GetSummonData();
    input.CancelCurrentAction();
    // Tested after the cancel, so an incomplete selection is dropped as well and does not block
    // the next tap.
    if (play.cardId == CardId::None || play.summonPosition < 0)
        return Log::Warning("[Input] ExecuteSummonCard: invalid state");
    // Asks by the copied card, since no slot is selected any more.
    if (!input.CanAfford(play.cardId)) return Log::Info("[Input] Not enough energy");
    Log::Info("[Input] ExecuteSummon: card={0} pos={1} bt=({2},{3})", play.cardId, play.summonPosition,
              play.targetSide, play.targetIndex);
    LocalBattle::Manager()->RequestPlayCardWithPlay(play.cardId, play.summonPosition, play.handIndex,
                                                    play.targetSide, play.targetIndex);
}

void CardPlayInput::ExecuteSpellCard(int targetSide, int targetIndex) {
    auto& input = LocalBattle::Input();
    const auto spell = input.Selection().GetSpellData();
    // Without a card the method leaves before the cancel, so whatever else is selected stays.
    if (spell.cardId == CardId::None) return Log::Warning("[Input] ExecuteSpellCard: no card selected");
    input.CancelCurrentAction();
    if (!input.CanAfford(spell.cardId)) return Log::Info("[Input] Not enough energy");
    Log::Info("[Input] ExecuteSpell: card={0} target=({1},{2})", spell.cardId, targetSide, targetIndex);
    // A spell has no cell of its own to be placed on, so `TargetIndexNone` fills the place of the
    // summon position. A spell cast without a target comes here with -1 for both side and index.
    LocalBattle::Manager()->RequestPlayCardWithPlay(spell.cardId, TargetIndexNone, spell.handIndex,
                                                    targetSide, targetIndex);
}

void CardPlayInput::TryPlaySelectedCard() {
    auto& input = LocalBattle::Input();
    // Card and slot are read up front, since the selection is cleared at the end.
    const CardId card = input.SelectedCardId();
    const int slot = input.SelectedCardIndex();
    // Leaves the card selected when there is too little mana.
    if (!input.CanAfford(card)) return notices->ShowToast(Loc::Get("battle.toast.not_enough_mana_long"));
    // Locks the hand while the play resolves. `HandPresenter` ends this state when it reveals the
    // played card, unless the hand is moving at that moment.
    input.BeginAnimation(BattleStateManager::AnimationState::Resolving);
    // The flight starts before the request goes out, so the slot is already reserved if the answer
    // changes the hand, and a refresh then passes it over.
    hands->FlyToDiscard(slot);
    LocalBattle::Manager()->RequestPlayCard(card, -1, slot);
    input.ClearAllSelections();
}

} // namespace tessivar
