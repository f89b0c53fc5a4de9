#pragma once

#include <optional>

#include "actionqueue/BoardCell.h"
#include "content/cards/UnitStats.h"
#include "content/executor/CardEffectExecutor.h"

namespace tessivar {

class BattleMatch;
struct BoardCell;

// The match, as the stand-alone effect executor reads and changes it. Without state authority it only reads.
class EffectContext final : public CardEffectExecutor::IGameContext {
public:
    explicit EffectContext(BattleMatch& match) : match(match) {}

    int CellCount() const override;
    int BoardCols() const override;
    int BoardRows() const override;

    bool IsOccupied(int side, int cellIndex) const override;
    Cell GetCell(int side, int cellIndex) const override;
    int GetUnitType(int side, int cellIndex) const override;
    int GetUnitCount(int side) const override;
    int GetUnitMaxHp(int unitType) const override;
    int GetHandCount(int side) const override;

    void SetCell(int side, int cellIndex, Cell cell) override;
    void ClearCell(int side, int cellIndex) override;
    void SummonUnit(int side, int cellIndex, int unitType) override;
    void SilenceUnit(int side, int cellIndex) override;
    void BounceUnit(int side, int cellIndex) override;
    void TransformUnit(int side, int cellIndex, int newUnitType) override;
    void GrantKeyword(int side, int cellIndex, int keywordId) override;
    void FullHeal(int side, int cellIndex) override;

    int GetBaseHp(int side) const override;
    void SetBaseHp(int side, int hp) override;
    int GetMaxBaseHp(int side) const override;
    int GetEnergy(int side) const override;
    void SetEnergy(int side, int energy) override;
    int GetEnergyCap(int side) const override;
    int DrawCards(int side, int count) override;

    int FindRandomEmptyCell(int side) override;
    int FindRandomEmptyAdjacentCell(int side, int originCell) override;
    int GetRandomUnitType(const CardSearchFilter& filter) override;

    // 0 for an empty cell.
    int GetUnitHp(int side, int cellIndex) const;
    int GetUnitAtk(int side, int cellIndex) const;

    // Direct effects, for tools. Unlike the queue's, they heal up to the unit type's maximum, leave the
    // cell's own maximum alone and fire no triggers.
    void DealDamage(int side, int cellIndex, int damage);
    void Heal(int side, int cellIndex, int amount);
    void BuffAtk(int side, int cellIndex, int amount);
    void BuffHp(int side, int cellIndex, int amount);
    // Only amounts of 1 or more count, and the most a stat holds is 255; the cell's maximum and its flags
    // stay. A debuff that leaves no hit points empties the cell.
    void ApplyBuff(int side, int cellIndex, UnitStats buff);
    void ApplyDebuff(int side, int cellIndex, UnitStats debuff);
    void KillUnit(int side, int cellIndex);
    void DamageBase(int side, int damage);
    void HealBase(int side, int amount);
    void GainEnergy(int side, int amount);
    void SpendEnergy(int side, int amount);

private:
    bool MayWrite() const;
    // Null for an empty cell, and on a peer that may not change it.
    // A copy of the unit to change and write back; nothing off the authority or on an empty cell.
    std::optional<BoardCell> EditUnit(int side, int cellIndex) const;

    BattleMatch& match;
};

} // namespace tessivar
