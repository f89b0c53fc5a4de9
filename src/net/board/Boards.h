#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

#include "content/cards/UnitStats.h"
#include "net/state/ReplicatedBattle.h"
#include "platform/runtime/Log.h"

namespace tessivar {

// A cell's hit points and attack stop at 255.
constexpr std::uint8_t ToCellValue(int value, int minimum = 0) {
    return static_cast<std::uint8_t>(std::clamp(value, minimum, 255));
}

// A heal goes up to the normal maximum, and never lowers a base that a campaign stage started above it.
constexpr int HealedBaseHp(int hp, int amount, int normalMaximum) {
    return std::min(hp + amount, std::max(hp, normalMaximum));
}

// Changes the units on both boards, through the setters of the replicated state. An operation on an index off
// the board, or on a unit that is not there, does nothing.
class Boards {
public:
    Boards(ReplicatedBattle& block, const BattleState& state, SwitchedLog log)
        : block(block), state(state), log(log) {}

    // At full strength and just summoned.
    static BoardCell MakeUnit(int owner, int unitType);
    // A unit that came straight from a pile stores no maximum: it has its type's.
    static int MaxHpOf(const BoardCell& cell);
    static std::uint8_t GetUnitAtk(int unitType);
    // More than anyone can pay for an unknown unit type.
    static int GetUnitCost(int unitType);
    // The type's cost as the content gives it, never below 0, whether or not the type is known.
    static int GetUnitCostInternal(int unitType);

    // Both boards empty, every field of every cell 0.
    void InitBoardsIfAuthority();

    // Null unless the cell is occupied.
    const BoardCell* FindUnit(int side, int index) const;
    // A copy of the unit to change and write back with `SetCell`; nothing unless the cell is occupied.
    std::optional<BoardCell> CopyUnit(int side, int index) const;
    // -1 on a full board.
    int FindFirstEmptyCell(int side) const;

    void SetCell(int side, int index, BoardCell cell);
    void ClearCell(int side, int index) { SetCell(side, index, {}); }

    // False when the cell is taken or the unit type unknown.
    bool Summon(int side, int index, int unitType);
    // Places a unit without the flags of a summon; unless it has charge, its attack counts as used instead.
    // No play effect runs either way: `skipPlay` only tells the log what the caller asked for.
    void SpawnUnitDirect(int side, int index, int unitType, bool skipPlay);
    void TransformUnit(int side, int index, int newUnitType);

    void ApplyHeal(int side, int index, int amount);
    // Negative values weaken the unit, but never kill it.
    void ApplyBuff(int side, int index, UnitStats buff);
    void SilenceUnit(int side, int index);
    void BreakStealth(int side, int index);
    // False for a keyword that cannot be granted.
    bool GrantKeyword(int side, int index, int keywordId);

    void SetAttacksUsed(int side, int index, int value);
    void IncrementAttacksUsed(int side, int index);
    void OnTurnStartCombatReset(int activeSide) { ResetAttacksUsedForSide(activeSide); }
    // Readies the side's units: they have all their attacks, and none is just summoned.
    void ResetAttacksUsedForSide(int side);
    void ClearAllJustSummoned(int side);
    void ClearJustSummoned(int side, int index);

private:
    bool IsFree(int side, int index) const {
        return IsCellIndex(index) && !state.board[side][index].IsOccupied();
    }

    ReplicatedBattle& block;
    const BattleState& state;
    SwitchedLog log;
};

} // namespace tessivar
