#pragma once

#include <bitset>
#include <vector>

#include "net/state/BattleState.h"

namespace tessivar {

struct BattleSettings;

struct AttackTargets {
    std::bitset<CellCount> cells; // of the enemy's board
    bool canAttackBase = false;
};

// Who may attack whom. These only read the replicated state, so they answer alike on both peers. An index off
// the board is taken as the nearest cell, except by the questions about an attacker, which answer no.
class AttackRules {
public:
    AttackRules(const BattleState& state, const BattleSettings& settings)
        : state(state), settings(settings) {}

    const BoardCell& GetCell(int side, int index) const;
    bool IsOccupied(int side, int index) const { return GetCell(side, index).IsOccupied(); }
    bool IsCellStealthed(int side, int index) const;
    bool IsCellJustSummoned(int side, int index) const;
    bool IsCellTaunt(int side, int index) const;
    bool HasAnyUnitInternal(int side) const;

    // Occupied and not stealthed.
    bool IsVisibleUnit(int side, int index) const;

    // A visible taunt unit guards the cell one column lower in its row, unless that holds a taunt unit too.
    bool IsCellProtectedByTaunt(int side, int index) const;
    static int GetProtectedCellByTaunt(int tauntIndex); // -1 in column 0

    int GetAttacksUsed(int side, int index) const;
    int GetRemainingAttacks(int side, int index) const;
    // It arrived this turn and has no charge.
    bool IsSummoningSick(int side, int index) const;
    // Players order attacks only in the manual mode, and only until the match has ended.
    bool AcceptsAttackOrders() const;
    bool CanUnitAttack(int side, int index) const;
    // Of the units that may attack now.
    int CalculateTotalBoardAtk(int side) const;

    // The base is open unless the attacker's row holds an enemy that could be attacked instead.
    bool CanAttackBaseFromPosition(int attackerSide, int attackerIndex) const;
    bool CanAttackEnemyBase(int attackerSide, int attackerIndex) const;
    bool CanAttackEnemyBase(int attackerSide) const; // from every cell

    // What could be hit from the cell, whether or not its unit is ready.
    AttackTargets GetAttackableTargets(int attackerSide, int attackerIndex) const;
    // Ignores taunt and stealth; every cell while the base is open to all.
    std::bitset<CellCount> GetAttackableTargets(int attackerSide) const;
    // Nothing for a unit that cannot attack now.
    AttackTargets GetValidAttackTargets(int attackerSide, int attackerIndex) const;
    // The same, except that a stealthed cell stays in the mask while the base is open to all.
    std::bitset<CellCount> GetValidAttackTargets(int attackerSide, int attackerIndex,
                                                 bool& canAttackBase) const;

    bool HasUnitInRow(int side, int row) const;
    bool HasTauntInRow(int side, int row) const;
    bool IsTauntBlockingRow(int enemySide, int attackerRow) const {
        return HasTauntInRow(enemySide, attackerRow);
    }
    bool HasTauntBlockingAttack(int attackerSide, int attackerIndex) const;
    // By the unit type's innate stealth, not by the cell's flag.
    bool HasTargetableUnitInRow(int side, int row) const;
    std::vector<int> GetMustAttackTaunts(int attackerSide, int attackerIndex) const;

    // These answer -1 when there is no such unit.
    int FindFirstOccupiedCell(int side) const;
    int FindFrontTargetInRow(int side, int row) const;
    int FindFrontTargetInColumn(int side, int col) const;
    int FindFrontTargetAnyCellByFront(int side) const;
    int FindAutoAttackTarget(int enemySide, int row) const;

private:
    bool IsVisibleTaunt(int side, int index) const;
    bool IsExposed(int side, int index) const;

    const BattleState& state;
    const BattleSettings& settings;
};

} // namespace tessivar
