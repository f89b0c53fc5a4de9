#pragma once

#include "actionqueue/CellSet.h"

#include <optional>

namespace tessivar {

class AttackRules;
struct BoardCell;
struct CardDef;

// What a card asks the player to choose: a spell's target, or that of its unit's Play effect.
struct Aim {
    // Nothing for a card that asks for no target.
    static std::optional<Aim> Of(const CardDef& card);

    // The cells of one side that may be chosen for themselves.
    CellSet Targets(const AttackRules& rules, int casterSide, int side) const;
    // The cells of one side that stand for the enemy base.
    CellSet BaseCells(const AttackRules& rules, int casterSide, int side) const;
    bool ReachesBase() const { return filter == TargetFilter::EnemyUnitOrBase; }
    bool HasValidTargets(const AttackRules& rules, int casterSide) const;
    // Whether a unit passes the condition, which only spells set: hit points or attack at most the value.
    bool MeetsSpellTargetCondition(const BoardCell& unit) const;

    TargetFilter filter = TargetFilter::None;
    PatternId pattern = PatternId::Single;
    bool isDamageType = false;
    EffectCondition condition = EffectCondition::Always;
    int conditionValue = 0;
};

} // namespace tessivar
