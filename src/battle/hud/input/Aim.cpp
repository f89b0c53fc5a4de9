/*
 * Works out what a card lets the player choose and which cells satisfy that choice. `Of` fixes
 * filter, pattern and condition; `Targets` then tests one side cell by cell, unit filters against
 * the condition first and then by the server's rule. The base is handled apart, with empty enemy
 * cells standing for it.
 */
#include "battle/hud/input/Aim.h"

#include "content/cards/CardDef.h"
#include "content/cards/UnitContent.h"
#include "net/board/AttackRules.h"
#include "net/cards/SpellTargets.h"

namespace tessivar {
namespace {

Aim Unconditional(const CardDef& spell) {
    return {spell.GetTargetFilter(), spell.GetSelectPattern(), spell.IsSelectEffectDamageType()};
}

bool IsValidTarget(const Aim& aim, const AttackRules& rules, int casterSide, int side, int cell) {
    using enum TargetFilter;
    switch (aim.filter) {
    // These name no cell, so no tap on a board satisfies them.
    case None:
    case AllyBase:
    case EnemyBase: return false;
    case AllyUnit:
    case EnemyUnit:
    case AnyUnit:
    case EnemyUnitOrBase:
        if (!aim.MeetsSpellTargetCondition(rules.GetCell(side, cell))) return false;
        [[fallthrough]];
    default: return IsValidSpellTargetOnServer(rules, casterSide, side, cell, aim.filter);
    }
}

} // namespace

// A Play effect is aimed like a spell of that one effect, but its condition does not narrow the choice.
std::optional<Aim> Aim::Of(const CardDef& card) {
    if (card.IsSummonCard()) {
        // The first effect that needs a choice sets the aim.
        for (const auto& effect : UnitContent::GetPlayEffects(card.SummonUnitType()))
            if (effect.RequiresSelection()) return Unconditional({.effects = {effect}});
        return std::nullopt;
    }
    if (!card.RequiresSelection()) return std::nullopt;
    Aim aim = Unconditional(card);
    aim.condition = card.GetTargetCondition();
    aim.conditionValue = card.GetTargetConditionValue();
    return aim;
}

bool Aim::MeetsSpellTargetCondition(const BoardCell& unit) const {
    switch (condition) {
    // With a value of 3, a unit on 3 hit points passes and one on 4 does not.
    case EffectCondition::TargetHpBelow: return unit.hp <= conditionValue;
    case EffectCondition::TargetAtkBelow: return unit.atk <= conditionValue;
    default: return true;
    }
}

CellSet Aim::Targets(const AttackRules& rules, int casterSide, int side) const {
    CellSet cells;
    for (int cell = 0; cell < CellCount; ++cell)
        cells[cell] = IsValidTarget(*this, rules, casterSide, side, cell);
    return cells;
}

CellSet Aim::BaseCells(const AttackRules& rules, int casterSide, int side) const {
    return ReachesBase() ? Aim{TargetFilter::EnemyEmpty}.Targets(rules, casterSide, side) : CellSet();
}

bool Aim::HasValidTargets(const AttackRules& rules, int casterSide) const {
    // An aim that reaches the base has a target even when both boards are empty.
    return ReachesBase() || (Targets(rules, casterSide, 0) | Targets(rules, casterSide, 1)).any();
}

} // namespace tessivar
