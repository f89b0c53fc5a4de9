/*
 * Keeps a client-side mirror of both sides, with base health, energy and the units on the cells,
 * and redraws unit views when cells change. Cell operations first go through FindCell or FindUnit,
 * which turn down bad coordinates, then change the state and finally refresh the view where
 * needed. Stats are held in 16 bits, so results are computed as int and clamped on the way back. A
 * snapshot replaces the whole state at once and redraws all cells.
 */
#include "actionqueue/stream/ClientGameState.h"

#include "content/cards/UnitContent.h"
#include "platform/runtime/Log.h"

#include <algorithm>
#include <utility>

namespace tessivar {
namespace {

using CellState = ClientGameState::CellState;

// Clamps instead of wrapping: 3 hit points minus 5 damage is -2 and becomes 0, where a plain cast
// would give 65534.
std::uint16_t ToWord(int value) {
    return static_cast<std::uint16_t>(std::clamp(value, 0, 65535));
}

CellState FreshUnit(int unitType, int hp, int atk) {
    // A new unit starts at full health, so hp also sets maxHp. The members not named here take
    // their defaults, which drops whatever the cell held before.
    return {.unitType = ToWord(unitType), .hp = ToWord(hp), .atk = ToWord(atk), .maxHp = ToWord(hp)};
}

// Visits the values of both sides in the order of a snapshot.
void ForEachSnapshotValue(auto& sides, auto visit) {
    // Reading and writing share this walk, so a value added here enters both at the same place.
    // The order is both base healths, both energies, both energy limits, then the cells of side 0
    // followed by those of side 1.
    for (auto& side : sides)
        visit(side.baseHp);
    for (auto& side : sides)
        visit(side.energy);
    for (auto& side : sides)
        visit(side.maxEnergy);
    for (auto& side : sides) {
        for (auto& cell : side.cells) {
            for (auto* value : {&cell.unitType, &cell.hp, &cell.atk, &cell.maxHp, &cell.attacksUsed})
                visit(*value);
            visit(cell.isStealthed);
        }
    }
}

} // namespace

void ClientGameState::Awake() {
    lines.Info("State reset");
}

void ClientGameState::SetLocalSide(int side) {
    // Decides which board view GetBoardView picks for a side, so it has to be set before cells are
    // drawn.
    localSide = side;
    boardViews.Find();
}

void ClientGameState::ApplyDamage(int side, int index, int damage, bool resultsInDeath) {
    // A hit on a unit that has already fallen is still noted; it cannot fall further.
    CellState* unit = FindCell(side, index);
    if (!unit) return;
    // The subtraction runs in int, so it can go below zero before ToWord brings it back to 0. The
    // unit stays in its cell at 0 until ClearCell removes it; resultsInDeath is only logged.
    const int before = std::exchange(unit->hp, ToWord(unit->hp - damage));
    lines.Info("ApplyDamage: ({0},{1}) {2} -> {3} (dmg={4}, death={5})", side, index, before, unit->hp,
               damage, resultsInDeath);
    UpdateCellUI(side, index);
}

void ClientGameState::ApplyHeal(int side, int index, int amount) {
    CellState* unit = FindUnit(side, index);
    if (!unit) return;
    // Stops at the maximum: a unit at 4 of 6 healed by 5 ends at 6, not 9.
    const int before = std::exchange(unit->hp, std::min(unit->maxHp, ToWord(unit->hp + amount)));
    lines.Info("ApplyHeal: ({0},{1}) {2} -> {3} (heal={4})", side, index, before, unit->hp, amount);
    UpdateCellUI(side, index);
}

void ClientGameState::ClearCell(int side, int index) {
    RemoveUnit("ClearCell", side, index);
}

void ClientGameState::SpawnUnit(int side, int index, int unitType, int hp, int atk) {
    CellState* cell = FindCell(side, index);
    // A summon that failed on the authority is recorded without hit points.
    if (!cell || hp <= 0) return;
    *cell = FreshUnit(unitType, hp, atk);
    lines.Info("SpawnUnit: ({0},{1}) type={2} hp={3} atk={4}", side, index, unitType, hp, atk);
    // Without a definition the mirror still holds the unit, but RedrawCell cannot show it. The
    // warning is given only if there is a view to draw on.
    if (GetUnitView(side, index) && !UnitContent::Has(unitType))
        Log::Warning("[ClientGameState] SpawnUnit: UnitContent lookup failed for unitType={0}", unitType);
    RedrawCell(side, index);
}

// The view is left alone: the visualizer adds a buff to the numbers on screen itself.
void ClientGameState::ApplyBuff(int side, int index, UnitStats change) {
    CellState* unit = FindUnit(side, index);
    if (!unit) return;
    const CellState before = *unit;
    // A negative change cannot kill: 2 hit points changed by -5 leave 1. Attack may drop to 0.
    unit->hp = ToWord(std::max(1, unit->hp + change.hp));
    unit->atk = ToWord(unit->atk + change.attack);
    // The maximum rises only when the new health passes it: 5 of 5 with +2 becomes 7 of 7, but 2
    // of 5 with +2 becomes 4 of 5. A negative change never lowers it.
    unit->maxHp = std::max(unit->maxHp, unit->hp);
    lines.Info("ApplyBuff: ({0},{1}) atk {2}->{3} hp {4}->{5}", side, index, before.atk, unit->atk, before.hp,
               unit->hp);
}

void ClientGameState::ApplyBaseDamage(int side, int damage) {
    if (!IsSide(side)) return;
    int& hp = sides[side].baseHp;
    const int before = std::exchange(hp, std::max(0, hp - damage));
    lines.Info("ApplyBaseDamage: side={0} {1} -> {2}", side, before, hp);
}

void ClientGameState::ApplyBaseHeal(int side, int amount) {
    if (!IsSide(side)) return;
    int& hp = sides[side].baseHp;
    // A base above its initial health keeps the surplus but gains nothing. With an initial value
    // of 30, a base at 28 healed by 5 ends at 30, and one at 34 stays at 34.
    const int before = std::exchange(hp, std::min(std::max(INITIAL_BASE_HP, hp), hp + amount));
    lines.Info("ApplyBaseHeal: side={0} {1} -> {2}", side, before, hp);
}

void ClientGameState::SetEnergy(int side, int current, int max) {
    if (!IsSide(side)) return;
    // Sets both values as given, without clamping; the limit stored here is the one that
    // GainEnergy holds to.
    sides[side].energy = current;
    sides[side].maxEnergy = max;
    lines.Info("SetEnergy: side={0} {1}/{2}", side, current, max);
}

void ClientGameState::SpendEnergy(int side, int amount) {
    if (!IsSide(side)) return;
    int& energy = sides[side].energy;
    energy = std::max(0, energy - amount);
    lines.Info("SpendEnergy: side={0} spent={1} remaining={2}", side, amount, energy);
}

void ClientGameState::GainEnergy(int side, int amount) {
    if (!IsSide(side)) return;
    int& energy = sides[side].energy;
    // Cut off at the side's limit: 4 of 5 with a gain of 3 gives 5.
    energy = std::min(sides[side].maxEnergy, energy + amount);
    lines.Info("GainEnergy: side={0} gained={1} current={2}", side, amount, energy);
}

void ClientGameState::DrawCard(int side, int cardId) {
    // Card operations from here to PlayCard only write a log line, as the mirror holds no hands or
    // decks. The energy and the unit of a played card arrive through SpendEnergy and SpawnUnit.
    lines.Info("DrawCard: side={0} cardId={1}", side, cardId);
}

void ClientGameState::DiscardCard(int side, int handIndex) {
    lines.Info("DiscardCard: side={0} handIndex={1}", side, handIndex);
}

void ClientGameState::DiscardFromDeck(int side, int count) {
    lines.Info("DiscardFromDeck: side={0} count={1}", side, count);
}

void ClientGameState::DiscardFromHand(int side, int count) {
    lines.Info("DiscardFromHand: side={0} count={1}", side, count);
}

void ClientGameState::PlayCard(int side, int cardId, int handIndex) {
    lines.Info("PlayCard: side={0} cardId={1} handIndex={2}", side, cardId, handIndex);
}

void ClientGameState::BreakStealth(int side, int index) {
    // Uses FindCell, so an empty cell is accepted too; only coordinates off the board are turned
    // down.
    CellState* cell = FindCell(side, index);
    if (!cell) return;
    cell->isStealthed = false;
    lines.Info("BreakStealth: ({0},{1})", side, index);
}

void ClientGameState::IncrementAttacksUsed(int side, int index) {
    CellState* cell = FindCell(side, index);
    if (!cell) return;
    ++cell->attacksUsed;
    lines.Info("IncrementAttacksUsed: ({0},{1}) -> {2}", side, index, cell->attacksUsed);
}

void ClientGameState::ResetAttacksUsed(int side, int index) {
    if (CellState* cell = FindCell(side, index)) cell->attacksUsed = 0;
}

void ClientGameState::SilenceUnit(int side, int index) {
    CellState* unit = FindUnit(side, index);
    if (!unit) return;
    // Returns the unit to its defined stats without healing it. With a defined health of 3, a unit
    // at 5 of 6 becomes 3 of 3, and one at 2 of 6 becomes 2 of 3. A type without a definition
    // keeps its values.
    if (const UnitDef* def = UnitContent::TryGetDef(unit->unitType)) {
        unit->maxHp = ToWord(def->maxHp);
        unit->hp = std::min(unit->hp, unit->maxHp);
        unit->atk = ToWord(def->atk);
        unit->isStealthed = false;
    }
    lines.Info("SilenceUnit: ({0},{1}) type={2} -> ATK={3} HP={4}/{5}", side, index, unit->unitType,
               unit->atk, unit->hp, unit->maxHp);
    UpdateCellUI(side, index);
}

void ClientGameState::BounceUnit(int side, int index) {
    RemoveUnit("BounceUnit", side, index);
}

void ClientGameState::TransformUnit(int side, int index, int newUnitType) {
    CellState* unit = FindUnit(side, index);
    // The definition is needed for the new stats, so an unknown type leaves the old unit
    // untouched.
    const UnitDef* def = UnitContent::TryGetDef(newUnitType);
    if (!unit || !def) return;
    // Logged before the cell is overwritten, while the old type can still be read.
    lines.Info("TransformUnit: ({0},{1}) {2} -> {3}", side, index, unit->unitType, newUnitType);
    *unit = FreshUnit(newUnitType, def->maxHp, def->atk);
    RedrawCell(side, index);
}

void ClientGameState::GrantKeyword(int side, int index, int keywordId) {
    CellState* unit = FindUnit(side, index);
    if (!unit) return;
    // Only these two keywords change the mirror: stealth sets its flag, and charge lets the unit
    // start again with no attacks used. Others are just logged.
    if (keywordId == CardEffectEntry::KeywordId::Stealth) unit->isStealthed = true;
    if (keywordId == CardEffectEntry::KeywordId::Charge) unit->attacksUsed = 0;
    lines.Info("GrantKeyword: ({0},{1}) keyword={2}", side, index, keywordId);
}

void ClientGameState::LoadSnapshot(std::span<const std::uint16_t> data) {
    // Checked before the first value is written, so short data leaves the present state whole.
    // Values beyond SNAPSHOT_SIZE are ignored.
    if (data.size() < SNAPSHOT_SIZE) {
        Log::Warning("[ClientGameState] Invalid snapshot data");
        return;
    }
    auto next = data.begin();
    // The walk hands out references to the stored values, so assigning in the visitor fills the
    // state in place.
    ForEachSnapshotValue(sides, [&](auto& value) { value = *next++; });
    lines.Info("Loaded snapshot ({0} bytes)", data.size());
    SyncAllUI();
}

StateSnapshot ClientGameState::CreateSnapshot() const {
    StateSnapshot snapshot{};
    auto next = snapshot.begin();
    // Health and energy are kept as int and clamped to 16 bits here, so a negative value is stored
    // as 0.
    ForEachSnapshotValue(sides, [&](int value) { *next++ = ToWord(value); });
    return snapshot;
}

void ClientGameState::SyncAllUI() {
    for (int side = 0; side < SIDE_COUNT; ++side)
        for (int index = 0; index < CELL_COUNT; ++index)
            RedrawCell(side, index);
}

void ClientGameState::DebugPrintState() const {
    Log::Info("=== ClientGameState ===");
    Log::Info("Base HP: [{0}, {1}]", sides[0].baseHp, sides[1].baseHp);
    Log::Info("Energy: [{0}/{1}, {2}/{3}]", sides[0].energy, sides[0].maxEnergy, sides[1].energy,
              sides[1].maxEnergy);
    for (int side = 0; side < SIDE_COUNT; ++side)
        for (int index = 0; index < CELL_COUNT; ++index)
            if (const CellState& cell = sides[side].cells[index]; cell.IsOccupied())
                Log::Info("  Cell[{0},{1}]: type={2} hp={3}/{4} atk={5}", side, index, cell.unitType, cell.hp,
                          cell.maxHp, cell.atk);
}

bool ClientGameState::ValidateCell(int side, int index) {
    // Warns about the side first and about the index only if the side is right, so a bad call
    // gives one line.
    if (!IsSide(side))
        Log::Warning("[ClientGameState] Invalid side: {0}", side);
    else if (!IsCellIndex(index))
        Log::Warning("[ClientGameState] Invalid index: {0}", index);
    return IsSide(side) && IsCellIndex(index);
}

CellState ClientGameState::ReadCell(int side, int index) const {
    // Hands out a copy, so changing it does not touch the mirror. Bad coordinates give a default
    // cell.
    return ValidateCell(side, index) ? sides[side].cells[index] : CellState{};
}

CellState* ClientGameState::FindCell(int side, int index) {
    // The pointer leads into the mirror itself, so writing through it changes the state; null
    // means that a warning has been logged.
    return ValidateCell(side, index) ? &sides[side].cells[index] : nullptr;
}

CellState* ClientGameState::FindUnit(int side, int index) {
    CellState* cell = FindCell(side, index);
    // An empty cell gives null without a warning, and callers then do nothing.
    return cell && cell->IsOccupied() ? cell : nullptr;
}

void ClientGameState::RemoveUnit(std::string_view operation, int side, int index) {
    CellState* cell = FindCell(side, index);
    if (!cell) return;
    // The type is logged before Clear wipes it. The redraw comes last, since it hides the view
    // only once the cell is empty.
    lines.Info("{0}: ({1},{2}) unitType={3}", operation, side, index, cell->unitType);
    cell->Clear();
    RedrawCell(side, index);
}

IBoardView* ClientGameState::GetBoardView(int side) const {
    // Any side other than the local one counts as the enemy's.
    return boardViews.Of(side == localSide ? BoardSide::Local : BoardSide::Enemy);
}

IUnitView* ClientGameState::GetUnitView(int side, int index) const {
    IBoardView* board = GetBoardView(side);
    return board ? board->GetUnitViewByDataIndex(index) : nullptr;
}

void ClientGameState::UpdateCellUI(int side, int index) {
    // Does not check the coordinates, so callers must have found the cell first, as ApplyDamage,
    // ApplyHeal and SilenceUnit do.
    const CellState& cell = sides[side].cells[index];
    IUnitView* view = GetUnitView(side, index);
    // Only updates the numbers on a view that already shows the unit; when a unit appears, changes
    // type or leaves, RedrawCell is needed instead.
    if (view && cell.IsOccupied()) view->UpdateStats({.attack = cell.atk, .hp = cell.hp}, true);
}

void ClientGameState::RedrawCell(int side, int index) {
    IUnitView* view = GetUnitView(side, index);
    // A missing view is no error: the mirror is complete without one, and SyncAllUI can draw the
    // cells later.
    if (!view) return;
    const CellState& cell = sides[side].cells[index];
    // An empty cell hides its view. An occupied cell whose type has no definition leaves the view
    // as it was.
    if (!cell.IsOccupied())
        view->ForceHide();
    else if (const UnitDef* def = UnitContent::TryGetDef(cell.unitType))
        view->ShowUnit(*def, {.attack = cell.atk, .hp = cell.hp});
}

} // namespace tessivar
