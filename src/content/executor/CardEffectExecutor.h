#pragma once

#include "content/effects/EffectList.h"
#include "content/executor/EffectResult.h"

#include <cstdint>

namespace tessivar {

struct CardDef;

// Runs effect records at once against an abstract game: no animation, no network, no follow-up reactions.
// Live battles resolve through the action queue instead, whose rules differ. A cell of -1 means none.
class CardEffectExecutor {
public:
    class IGameContext;

    // The sum of the card's on-play effects. Each sees the outcome of the one before it.
    static EffectResult ExecuteCard(const CardDef& def, int casterSide, int selectedCell, int selectedSide,
                                    IGameContext* context, bool log = false);
    static EffectResult ExecuteEffect(const CardEffectEntry& effect, int casterSide, int selectedCell,
                                      int selectedSide, IGameContext* context, bool log = false,
                                      int casterCell = -1);
    // The sum of a unit's effects of one trigger, aimed at its own cell.
    static EffectResult ExecuteTriggerEffects(EffectSpan effects, EffectTrigger trigger, int unitSide,
                                              int unitCellIndex, IGameContext* context, bool log = false);

    static bool HasTrigger(EffectSpan effects, EffectTrigger trigger);
    // "More" and "greater" include equality here. "Previous" is the last effect that ExecuteCard ran.
    static bool EvaluateCondition(EffectCondition condition, int conditionValue, int casterSide,
                                  const IGameContext& context);
};

// What the executor needs of a game. No operation may call back into the executor.
class CardEffectExecutor::IGameContext {
public:
    struct Cell {
        std::uint16_t unitType = 0; // 0 when the cell is empty
        std::uint8_t owner = 0;
        std::uint8_t hp = 0;
        std::uint8_t atk = 0;

        bool operator==(const Cell&) const = default;
    };

    virtual ~IGameContext() = default;

    virtual int CellCount() const = 0;
    virtual int BoardCols() const = 0;
    virtual int BoardRows() const = 0;

    virtual bool IsOccupied(int side, int cellIndex) const = 0;
    // Overwrites these four values; the rest of the cell's state stays.
    virtual void SetCell(int side, int cellIndex, std::uint16_t unitType, std::uint8_t owner, std::uint8_t hp,
                         std::uint8_t atk) = 0;
    virtual Cell GetCell(int side, int cellIndex) const = 0;
    virtual void ClearCell(int side, int cellIndex) = 0;

    virtual int GetBaseHp(int side) const = 0;
    virtual void SetBaseHp(int side, int hp) = 0;
    virtual int GetMaxBaseHp(int side) const = 0;
    virtual int GetEnergy(int side) const = 0;
    virtual void SetEnergy(int side, int energy) = 0;
    virtual int GetEnergyCap(int side) const = 0;

    // Returns how many cards were drawn.
    virtual int DrawCards(int side, int count) = 0;
    virtual void SummonUnit(int side, int cellIndex, int unitType) = 0;
    virtual int GetUnitMaxHp(int unitType) const = 0;
    virtual int GetUnitCount(int side) const = 0;
    virtual int GetHandCount(int side) const = 0;

    virtual void SilenceUnit(int side, int cellIndex) = 0;
    virtual void BounceUnit(int side, int cellIndex) = 0;
    virtual void TransformUnit(int side, int cellIndex, int newUnitType) = 0;

    // Both return -1 when there is no such cell.
    virtual int FindRandomEmptyCell(int side) = 0;
    virtual int FindRandomEmptyAdjacentCell(int side, int originCell) = 0;
    // 0 or less when no unit matches.
    virtual int GetRandomUnitType(const CardSearchFilter& filter) = 0;

    virtual int GetUnitType(int side, int cellIndex) const = 0;
    virtual void GrantKeyword(int side, int cellIndex, int keywordId) = 0;
    virtual void FullHeal(int side, int cellIndex) = 0;
};

} // namespace tessivar
