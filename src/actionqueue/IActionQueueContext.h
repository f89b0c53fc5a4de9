#pragma once

#include "actionqueue/CellSet.h"
#include "content/cards/UnitStats.h"
#include "content/effects/EffectList.h"

#include <vector>

namespace tessivar {

class IPileSearchContext;
struct GameAction;

struct UnitOnBoard {
    int side;
    int cellIndex;
    int unitType;
};

struct ValidEffectOn {
    EffectTrigger trigger;
    bool operator()(const CardEffectEntry& effect) const {
        return effect.trigger == trigger && effect.IsValid();
    }
};

// Everything the action queue needs of the running match. The match implements what changes or holds
// state; the queries that follow from the boards and the content are answered here. An operation that
// cannot act (no such cell, an empty cell, an unknown unit type) does nothing.
class IActionQueueContext {
public:
    virtual bool HasStateAuthority() const = 0;
    virtual void RecordActionToStream(const GameAction& action) = 0;
    virtual void BroadcastActionStream() = 0;
    virtual void CheckVictoryCondition() = 0;

    // The side is 0 or 1.
    virtual const BoardCells& GetBoard(int side) const = 0;
    virtual void SetCell(int side, int index, BoardCell cell) = 0;
    virtual void ClearCell(int side, int index) = 0;
    virtual void SummonUnitForQueue(int side, int cellIndex, int unitType) = 0;
    virtual void IncrementAttacksUsed(int side, int index) = 0;
    virtual void ApplyHeal(int side, int cellIndex, int amount) = 0;
    virtual void ApplyBuff(int side, int cellIndex, UnitStats buff) = 0;
    virtual void BreakStealth(int side, int index) = 0;
    virtual void SilenceUnit(int side, int index) = 0;
    // Answers the card that went to the hand.
    virtual int BounceUnitToHand(int side, int index) = 0;
    virtual void TransformUnit(int side, int index, int newUnitType) = 0;
    virtual void GrantKeyword(int side, int cellIndex, int keywordId) = 0;

    virtual int GetBaseHp(int side) const = 0;
    // Damages the base opposite the attacker; the index is -1 when no unit attacks.
    virtual void ApplyBaseAttack(int attackerSide, int attackerIndex, int damage) = 0;
    virtual void ApplyBaseHeal(int side, int amount) = 0;

    virtual int GetCurrentEnergy(int side) const = 0;
    virtual int GetMaxEnergy(int side) const = 0;
    virtual void GainEnergy(int side, int amount) = 0;
    virtual void SpendEnergy(int side, int amount) = 0;

    virtual int GetHandCount(int side) const = 0;
    virtual void DrawCards(int side, int count) = 0;
    // Removes hand cards from the game; the other two discards feed the discard pile.
    virtual void DiscardRandomCards(int side, int count) = 0;
    virtual void DiscardRandomFromDeck(int side, int count) = 0;
    virtual void DiscardRandomFromHand(int side, int count) = 0;
    virtual void PushUnitCardToDiscard(int side, int unitType) = 0;
    // Null in a match that has no piles to search.
    virtual IPileSearchContext* SearchContext() = 0;

    // A copy of the cell; an empty one for a side or index that does not exist.
    BoardCell GetCell(int side, int index) const {
        return IsSide(side) && IsCellIndex(index) ? GetBoard(side)[index] : BoardCell{};
    }
    bool IsCellOccupied(int side, int index) const { return GetCell(side, index).IsOccupied(); }
    static bool IsCellOccupied(BoardCell cell) { return cell.IsOccupied(); }
    static int GetCellHp(BoardCell cell) { return cell.hp; }
    static int GetCellAtk(BoardCell cell) { return cell.atk; }
    static int GetCellUnitType(BoardCell cell) { return cell.unitType; }
    // The copy with its hit points lowered, not below 0; the board changes only once it is set.
    static BoardCell CreateCellWithDamage(BoardCell cell, int damage);

    CellSet GetOccupiedCells(int side) const;
    int CountUnitsOnSide(int side) const;
    int GetUnitCardId(int side, int cellIndex) const;
    // The side's living units that have an effect with the trigger, by ascending cell.
    std::vector<UnitOnBoard> GetUnitsWithTrigger(EffectTrigger trigger, int side) const;
    // Both boards, side 0 first.
    std::vector<UnitOnBoard> GetUnitsWithTrigger(EffectTrigger trigger) const;

    // These answer -1 when every candidate is occupied or excluded.
    int FindRandomEmptyCell(int side, CellSet excluded = {}) const;
    int FindRandomEmptyAdjacentCell(int side, int originCell, CellSet excluded = {}) const;

    // Empty for an unknown card or unit type.
    static EffectSpan GetCardEffects(int cardId);
    static FilteredEffects<ValidEffectOn> GetUnitTriggerEffects(int unitType, EffectTrigger trigger);
    static PatternId GetUnitAttackPattern(int unitType);
    static int GetUnitMaxHp(int unitType);
    // A unit type that some card summons, chosen by the filter's cost, tribe and element; 0 when none fits.
    static int GetRandomUnitType(const CardSearchFilter& filter);

protected:
    ~IActionQueueContext() = default;
};

} // namespace tessivar
