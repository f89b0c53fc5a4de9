/*
 * Builds its answers in layers. GetCell bounds the index, the tests for stealth, taunt and
 * protection read single cells through it, and the row scans and target masks combine those tests.
 * Whether an attacker is ready is a separate strand that ends in CanUnitAttack; the
 * GetValidAttackTargets overloads join it to the masks. Nothing is cached, so an answer holds only
 * until the board, the attack counters or the settings change. Some searches heed stealth and
 * taunt and others do not, so similar methods can differ on one board.
 */
#include "net/board/AttackRules.h"

#include <algorithm>

#include "content/cards/UnitContent.h"
#include "net/board/ScanOrder.h"
#include "net/state/BattleSettings.h"

namespace tessivar {
namespace {

template <class Cells, class Test>
int FindFirst(const Cells& cells, Test test) {
    const auto found = std::ranges::find_if(cells, test);
    return found == cells.end() ? -1 : *found;
}

// By ascending column; -1 for a row that is not on the board.
template <class Test>
int FindInRow(int row, Test test) {
    // Without this, GetCell would clamp the cells of such a row to the nearest one on the board,
    // and a unit there would count as a find.
    if (row < 0 || row >= BoardRows) return -1;
    for (int col = 0; col < BoardCols; ++col)
        if (test(ToIndex(row, col))) return ToIndex(row, col);
    return -1;
}

} // namespace

const BoardCell& AttackRules::GetCell(int side, int index) const {
    return state.board[side][std::clamp(index, 0, CellCount - 1)];
}

bool AttackRules::IsCellStealthed(int side, int index) const {
    return IsOccupied(side, index) && GetCell(side, index).HasFlag(CellFlags::Stealthed);
}

bool AttackRules::IsCellJustSummoned(int side, int index) const {
    return IsOccupied(side, index) && GetCell(side, index).HasFlag(CellFlags::JustSummoned);
}

bool AttackRules::IsCellTaunt(int side, int index) const {
    const auto& cell = GetCell(side, index);
    return cell.IsOccupied() &&
           (cell.HasFlag(CellFlags::GrantedTaunt) || UnitContent::HasTaunt(cell.unitType));
}

bool AttackRules::HasAnyUnitInternal(int side) const {
    return FindFirstOccupiedCell(side) >= 0;
}

bool AttackRules::IsVisibleUnit(int side, int index) const {
    return IsOccupied(side, index) && !GetCell(side, index).HasFlag(CellFlags::Stealthed);
}

bool AttackRules::IsVisibleTaunt(int side, int index) const {
    return IsVisibleUnit(side, index) && IsCellTaunt(side, index);
}

bool AttackRules::IsExposed(int side, int index) const {
    return IsVisibleUnit(side, index) && !IsCellProtectedByTaunt(side, index);
}

bool AttackRules::IsCellProtectedByTaunt(int side, int index) const {
    // The column test keeps index + 1 in the same row, since from the last column it would lead
    // into the next one. With a visible taunt unit in column 1, a plain unit beside it in column 0
    // is protected. A taunt unit that is stealthed protects nothing.
    return IsCellIndex(index) && ToCol(index) < BoardCols - 1 && IsVisibleTaunt(side, index + 1) &&
           !IsCellTaunt(side, index);
}

int AttackRules::GetProtectedCellByTaunt(int tauntIndex) {
    return ToCol(tauntIndex) == 0 ? -1 : tauntIndex - 1;
}

int AttackRules::GetAttacksUsed(int side, int index) const {
    return IsCellIndex(index) ? state.attacksUsed[side][index].Get() : 0;
}

int AttackRules::GetRemainingAttacks(int side, int index) const {
    // The index test is needed because GetAttacksUsed answers 0 off the board, which would read as
    // a full allowance. With an allowance of 1, counts of 1 and 2 both leave 0.
    return IsCellIndex(index) ? std::max(0, settings.AttacksPerUnitPerTurn() - GetAttacksUsed(side, index))
                              : 0;
}

bool AttackRules::IsSummoningSick(int side, int index) const {
    const auto& cell = GetCell(side, index);
    return IsCellJustSummoned(side, index) && !cell.HasFlag(CellFlags::GrantedCharge) &&
           !UnitContent::HasCharge(cell.unitType);
}

bool AttackRules::AcceptsAttackOrders() const {
    return settings.attackMode == AttackMode::Manual && !state.matchEnded;
}

bool AttackRules::CanUnitAttack(int side, int index) const {
    // An off-board index fails through GetRemainingAttacks, since IsOccupied answers for the
    // nearest cell. While isResolving is set no unit is ready, so CalculateTotalBoardAtk gives 0.
    return IsOccupied(side, index) && GetRemainingAttacks(side, index) > 0 && AcceptsAttackOrders() &&
           !state.isResolving && !IsSummoningSick(side, index);
}

int AttackRules::CalculateTotalBoardAtk(int side) const {
    int total = 0;
    for (int cell = 0; cell < CellCount; ++cell)
        if (CanUnitAttack(side, cell)) total += GetCell(side, cell).atk;
    return total;
}

bool AttackRules::CanAttackBaseFromPosition(int attackerSide, int attackerIndex) const {
    // A protected unit always has a visible taunt unit beside it, and that one is itself exposed.
    // So any visible enemy in the row closes the base, while a row holding only stealthed units
    // leaves it open.
    const auto blocks = [&](int cell) { return IsExposed(OtherSide(attackerSide), cell); };
    return settings.allowDirectBaseAttack || FindInRow(ToRow(attackerIndex), blocks) < 0;
}

bool AttackRules::CanAttackEnemyBase(int attackerSide, int attackerIndex) const {
    return AcceptsAttackOrders() && IsCellIndex(attackerIndex) && IsOccupied(attackerSide, attackerIndex) &&
           CanAttackBaseFromPosition(attackerSide, attackerIndex);
}

bool AttackRules::CanAttackEnemyBase(int attackerSide) const {
    // Stricter than the test from one cell: an enemy unit in any row, even a stealthed one, closes
    // the base unless direct attacks are allowed.
    return AcceptsAttackOrders() &&
           (settings.allowDirectBaseAttack || !HasAnyUnitInternal(OtherSide(attackerSide)));
}

AttackTargets AttackRules::GetAttackableTargets(int attackerSide, int attackerIndex) const {
    const int enemy = OtherSide(attackerSide);
    AttackTargets targets{.canAttackBase = CanAttackBaseFromPosition(attackerSide, attackerIndex)};
    // With direct attacks allowed, empty and stealthed cells enter the mask too, and only taunt
    // protection removes a cell. The attacker's index affects the base flag, not the cells.
    for (int cell = 0; cell < CellCount; ++cell)
        targets.cells[cell] = (settings.allowDirectBaseAttack || IsVisibleUnit(enemy, cell)) &&
                              !IsCellProtectedByTaunt(enemy, cell);
    return targets;
}

std::bitset<CellCount> AttackRules::GetAttackableTargets(int attackerSide) const {
    const int enemy = OtherSide(attackerSide);
    const bool isOpen = settings.allowDirectBaseAttack || !HasAnyUnitInternal(enemy);
    std::bitset<CellCount> cells;
    for (int cell = 0; cell < CellCount; ++cell)
        cells[cell] = isOpen || IsOccupied(enemy, cell);
    return cells;
}

AttackTargets AttackRules::GetValidAttackTargets(int attackerSide, int attackerIndex) const {
    if (!CanUnitAttack(attackerSide, attackerIndex)) return {};
    auto targets = GetAttackableTargets(attackerSide, attackerIndex);
    for (int cell = 0; cell < CellCount; ++cell)
        if (IsCellStealthed(OtherSide(attackerSide), cell)) targets.cells.reset(cell);
    return targets;
}

std::bitset<CellCount> AttackRules::GetValidAttackTargets(int attackerSide, int attackerIndex,
                                                          bool& canAttackBase) const {
    // Set before the readiness test, so that the early return cannot leave the caller's old value
    // in place.
    canAttackBase = false;
    if (!CanUnitAttack(attackerSide, attackerIndex)) return {};
    const AttackTargets targets = GetAttackableTargets(attackerSide, attackerIndex);
    canAttackBase = targets.canAttackBase;
    return targets.cells;
}

bool AttackRules::HasUnitInRow(int side, int row) const {
    return FindInRow(row, [&](int cell) { return IsOccupied(side, cell); }) >= 0;
}

bool AttackRules::HasTauntInRow(int side, int row) const {
    return FindInRow(row, [&](int cell) { return IsVisibleTaunt(side, cell); }) >= 0;
}

bool AttackRules::HasTauntBlockingAttack(int attackerSide, int attackerIndex) const {
    return IsTauntBlockingRow(OtherSide(attackerSide), ToRow(attackerIndex));
}

bool AttackRules::HasTargetableUnitInRow(int side, int row) const {
    const auto isTargetable = [&](int cell) {
        return IsOccupied(side, cell) && !UnitContent::HasStealth(GetCell(side, cell).unitType);
    };
    return FindInRow(row, isTargetable) >= 0;
}

std::vector<int> AttackRules::GetMustAttackTaunts(int attackerSide, int attackerIndex) const {
    std::vector<int> taunts;
    for (int cell = 0; cell < CellCount; ++cell)
        if (ToRow(cell) == ToRow(attackerIndex) && IsVisibleTaunt(OtherSide(attackerSide), cell))
            taunts.push_back(cell);
    return taunts;
}

int AttackRules::FindFirstOccupiedCell(int side) const {
    for (int cell = 0; cell < CellCount; ++cell)
        if (IsOccupied(side, cell)) return cell;
    return -1;
}

int AttackRules::FindFrontTargetInRow(int side, int row) const {
    return FindFirst(EnumerateRowFrontToBack(side, row), [&](int cell) { return IsOccupied(side, cell); });
}

int AttackRules::FindFrontTargetInColumn(int side, int col) const {
    return FindFirst(EnumerateColumnFrontToBack(side, col), [&](int cell) { return IsOccupied(side, cell); });
}

int AttackRules::FindFrontTargetAnyCellByFront(int side) const {
    // In row 0 a cell's index equals its column, so this order yields the columns from front to
    // back. Each column is searched through all rows before the next: a unit in the front column
    // of row 1 wins over one in row 0 a column further back.
    for (const int col : EnumerateRowFrontToBack(side, 0))
        for (int row = 0; row < BoardRows; ++row)
            if (IsOccupied(side, ToIndex(row, col))) return ToIndex(row, col);
    return -1;
}

int AttackRules::FindAutoAttackTarget(int enemySide, int row) const {
    // A visible taunt unit is taken even when another unit stands in front of it; of two, the one
    // in the lower column wins. The search after it gives the foremost visible unit, or -1 when
    // the row is empty or wholly stealthed.
    const int taunt = FindInRow(row, [&](int cell) { return IsVisibleTaunt(enemySide, cell); });
    if (taunt >= 0) return taunt;
    return FindFirst(EnumerateRowFrontToBack(enemySide, row),
                     [&](int cell) { return IsExposed(enemySide, cell); });
}

} // namespace tessivar
