/*
 * Turns one card effect into changes to the game and a tally of what they did. Apply is the way
 * in, and the private steps share the game, the cast and the result as members. An applier belongs
 * to one cast and one outcome, so a different caster or selected cell needs another applier.
 */
#pragma once

#include "content/cards/UnitStats.h"
#include "content/executor/CardEffectExecutor.h"
#include "platform/runtime/Log.h"

namespace tessivar {

// Carries out one effect of the CardEffectExecutor on targets that are already resolved.
class EffectApplier {
public:
    struct Cast {
        int casterSide;
        int casterCell;
        int selectedCell;
        SwitchedLog log;
    };

    // `outcome` comes with its targets and receives everything else.
    EffectApplier(CardEffectExecutor::IGameContext& context, Cast origin, EffectResult& outcome)
        : game(context), cast(origin), result(outcome) {}

    void Apply(const CardEffectEntry& effect);

private:
    using Cell = CardEffectExecutor::IGameContext::Cell;

    // Calls a step for each target that holds a unit when its turn comes.
    template <typename... Amounts>
    void ForEachUnit(void (EffectApplier::*step)(TargetPosition, Cell, Amounts...), Amounts... amounts);

    void Damage(const CardEffectEntry& effect);
    // The steps that begin with a target and a Cell have the shape ForEachUnit takes. Its amounts
    // must match the step's own types exactly, because both are used to deduce Amounts.
    void DamageUnit(TargetPosition at, Cell unit, int amount);
    void HealUnit(TargetPosition at, Cell unit, int amount);
    void FullHealUnit(TargetPosition at, Cell unit);
    void BuffUnit(TargetPosition at, Cell unit, UnitStats buff);
    void DebuffUnit(TargetPosition at, Cell unit, UnitStats debuff);
    void KillUnit(TargetPosition at, Cell unit);
    void GrantKeyword(TargetPosition at, Cell unit, int keywordId);
    void AlterUnits(const CardEffectEntry& effect);
    void Write(TargetPosition at, Cell unit);
    void Remove(TargetPosition at);
    void RecordHeal(TargetPosition at, int amount);

    void DamageBase(int side, int amount);
    void HealBase(int side, int amount);
    void Draw(int count);
    void GainEnergy(int amount);

    void SummonOnSelected(int unitType);
    void SummonCopy();
    void SummonRandom(const CardSearchFilter& filter);
    void SummonTokens(int unitType, int count);
    int NextTokenCell(bool isFirst, std::vector<int>& targetedCells);
    void Summon(int cell, int unitType);

    // Tests for the base first, so the game is not asked about cell -1.
    bool HoldsUnit(TargetPosition at) const { return !at.IsBase() && game.IsOccupied(at.side, at.cell); }
    // Relies on sides being 0 and 1.
    int EnemySide() const { return 1 - cast.casterSide; }

    // The game and the result are references and must outlive the applier; the cast is a copy.
    CardEffectExecutor::IGameContext& game;
    Cast cast;
    EffectResult& result;
};

} // namespace tessivar
