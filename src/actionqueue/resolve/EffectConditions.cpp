/*
 * Decides whether one effect of a card goes ahead, and sums up what the effect before it set in
 * motion. The two functions meet in PreviousResults: once an effect has added its actions,
 * UpdatePreviousEffectResults scans them, and the IfPrevious conditions of a later effect read the
 * outcome. The caller has to note the size of derivedActions before applying an effect, because
 * that count marks where the scan begins. The other conditions ask the match at the moment of the
 * call, apart from Always and the random roll.
 */
#include "actionqueue/resolve/EffectConditions.h"

#include "platform/runtime/Random.h"

namespace tessivar {

bool EvaluateEffectCondition(const ActionStep& step, const Caster& caster, const CardEffectEntry& effect,
                             PreviousResults previous) {
    const IActionQueueContext& match = step.match;
    const int own = caster.side;
    const int enemy = OtherSide(own);
    const int bound = effect.conditionValue;
    const BoardCell target = match.GetCell(caster.selected.side, caster.selected.index);

    const auto flag = [&](std::string_view label, bool value) {
        step.log.Info("[ActionQueue] Condition {0}{1}", label, value);
        return value;
    };
    // The verdict comes in ready-made as `holds`; the relation is only text for the log and is not
    // evaluated.
    const auto compared = [&](std::string_view label, int value, std::string_view relation, bool holds) {
        step.log.Info("[ActionQueue] Condition {0}{1} {2} {3} → {4}", label, value, relation, bound, holds);
        return holds;
    };
    const auto less = [&](std::string_view label, int value) {
        return compared(label, value, "<", value < bound);
    };
    const auto more = [&](std::string_view label, int value) {
        return compared(label, value, ">", value > bound);
    };
    // Unlike `less`, the bound itself passes: with a bound of 3, a unit at 3 HP meets
    // TargetHpBelow, while a base at 3 HP fails IfBaseHpLess. An empty cell fails whatever its
    // numbers are.
    const auto targetAtMost = [&](std::string_view label, int value) {
        return compared(label, value, "<=", target.IsOccupied() && value <= bound);
    };

    using enum EffectCondition;
    switch (effect.condition) {
    case Always: return true;
    case IfPreviousKilled: return flag("IfPreviousKilled: prevKilled=", previous.killed);
    case IfPreviousDamaged: return flag("IfPreviousDamaged: prevDamaged=", previous.damaged);
    case IfPreviousHealed: return flag("IfPreviousHealed: prevHealed=", previous.healed);
    case IfAllyCountLess: return less("IfAllyCountLess: ", match.CountUnitsOnSide(own));
    case IfAllyCountMore: return more("IfAllyCountMore: ", match.CountUnitsOnSide(own));
    case IfEnemyCountLess: return less("IfEnemyCountLess: ", match.CountUnitsOnSide(enemy));
    case IfEnemyCountMore: return more("IfEnemyCountMore: ", match.CountUnitsOnSide(enemy));
    case IfHandCountLess: return less("IfHandCountLess: ", match.GetHandCount(own));
    case IfHandCountMore: return more("IfHandCountMore: ", match.GetHandCount(own));
    case IfBaseHpLess: return less("IfBaseHpLess: HP=", match.GetBaseHp(own));
    case IfBaseHpMore: return more("IfBaseHpMore: HP=", match.GetBaseHp(own));
    case TargetHpBelow: return targetAtMost("TargetHpBelow: HP=", target.hp);
    case TargetAtkBelow: return targetAtMost("TargetAtkBelow: ATK=", target.atk);
    case IfHandEmpty: {
        const int count = match.GetHandCount(own);
        step.log.Info("[ActionQueue] Condition IfHandEmpty: count={0} → {1}", count, count == 0);
        return count == 0;
    }
    // The bound is a percentage: at 30, a roll of 29 holds and a roll of 30 does not. Each
    // evaluation rolls again, so asking twice may give two answers.
    case IfRandomChance: {
        const int roll = Random::Shared().Range(0, 100);
        step.log.Info("[ActionQueue] Condition IfRandomChance: roll={0} < {1}% → {2}", roll, bound,
                      roll < bound);
        return roll < bound;
    }
    // An unknown condition counts as met, so the effect still happens and only the warning tells
    // of it.
    default: step.log.Warning("[ActionQueue] Unknown condition: {0}", effect.condition); return true;
    }
}

// Precondition: the count must not exceed the present size of derivedActions, since subspan does
// not check it. When nothing was added, all three results stay false.
PreviousResults UpdatePreviousEffectResults(const ActionStep& step, std::size_t derivedCountBefore) {
    const auto created = std::span(step.action.derivedActions).subspan(derivedCountBefore);
    PreviousResults results;
    for (const GameAction& action : created) {
        const bool isDamage = action.type == GameActionType::TakeDamage;
        // A lethal hit counts as a kill through its resultsInDeath mark, without waiting for a
        // Death action.
        results.killed |= action.type == GameActionType::Death || (isDamage && action.resultsInDeath);
        results.damaged |= isDamage;
        results.healed |= action.type == GameActionType::TakeHeal;
    }
    step.log.Info("[ActionQueue] PrevEffectResults: killed={0} damaged={1} healed={2} (scanned {3} derived)",
                  results.killed, results.damaged, results.healed, created.size());
    return results;
}

} // namespace tessivar
