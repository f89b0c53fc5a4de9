/*
 * Finds the units that react to an event and applies their matching effects. Turn and reactive
 * events go through FireOnBothSides, which handles one side completely before the other;
 * FireSideTriggers then walks that side's units and FireTrigger the effects of each unit. The
 * effects are carried out through ApplyEffect or GenerateEffectActions on the shared step, and its
 * log notes which of them fired.
 */
#include "actionqueue/resolve/UnitTriggers.h"

#include "actionqueue/resolve/EffectActions.h"

namespace tessivar {
namespace {

// Empty for the triggers that fire without a log line.
std::string_view LogLabelOf(EffectTrigger trigger) {
    switch (trigger) {
    case EffectTrigger::OnTurnStart: return "TurnStart";
    case EffectTrigger::OnTurnEnd: return "TurnEnd";
    case EffectTrigger::OnEnemyTurnStart: return "EnemyTurnStart";
    case EffectTrigger::OnEnemyTurnEnd: return "EnemyTurnEnd";
    case EffectTrigger::OnCardDraw: return "OnCardDraw";
    case EffectTrigger::OnSpellCast: return "OnSpellCast";
    default: return {};
    }
}

void LogFired(const ActionStep& step, UnitOnBoard unit, const CardEffectEntry& effect,
              std::size_t targetCount) {
    // The order of the branches matters: a testament is logged as one whatever its trigger, and a
    // targeted spell reaction gets the longer line with the unit type. An untargeted spell
    // reaction falls through to the general line.
    const bool isTargeted = effect.targetingMode != TargetingMode::None;
    if (effect.IsTestament()) {
        step.log.Info(isTargeted ? "[ActionQueue] Testament: effect={0} targets={1} casterSide={2}"
                                 : "[ActionQueue] Testament: effect={0} (no target)",
                      effect.type, targetCount, unit.side);
    } else if (effect.trigger == EffectTrigger::OnSpellCast && isTargeted) {
        step.log.Info("[ActionQueue] OnSpellCast trigger: unit=({0},{1}) type={2} effect={3}", unit.side,
                      unit.cellIndex, unit.unitType, effect.type);
    } else if (const std::string_view label = LogLabelOf(effect.trigger); !label.empty()) {
        step.log.Info("[ActionQueue] {0} trigger: unit=({1},{2}) effect={3}{4}", label, unit.side,
                      unit.cellIndex, effect.type, isTargeted ? "" : " (no target)");
    }
}

void FireOnBothSides(ActionStep& step, int side, EffectTrigger own, EffectTrigger enemy,
                     int exceptCell = -1) {
    // The excluded cell applies to the first side only. If the unit in cell 4 of side 0 has died,
    // side 0 reacts without cell 4, but an enemy in cell 4 of side 1 still reacts. The default -1
    // matches no cell, so nobody is left out.
    FireSideTriggers(step, side, own, exceptCell);
    FireSideTriggers(step, OtherSide(side), enemy);
}

} // namespace

void FireTrigger(ActionStep& step, UnitOnBoard unit, EffectTrigger trigger) {
    const Caster caster{unit.side, unit.cellIndex};
    for (const CardEffectEntry& effect : step.match.GetUnitTriggerEffects(unit.unitType, trigger)) {
        // A count of 0 means that the effect reached nothing; it is then not logged as fired, and
        // only the spell fallback below can still act.
        if (const std::size_t targetCount = ApplyEffect(step, caster, effect); targetCount > 0) {
            LogFired(step, unit, effect, targetCount);
        } else if (trigger == EffectTrigger::OnSpellCast && effect.targetingMode == TargetingMode::Self) {
            // A spell reaction whose pattern finds nothing falls back on the unit itself.
            GenerateEffectActions(step, caster, effect, {EffectTarget{unit.side, unit.cellIndex}});
            step.log.Info("[ActionQueue] OnSpellCast trigger (Self): unit=({0},{1}) effect={2}", unit.side,
                          unit.cellIndex, effect.type);
        }
    }
}

void FireSideTriggers(ActionStep& step, int side, EffectTrigger trigger, int exceptCell) {
    for (const UnitOnBoard unit : step.match.GetUnitsWithTrigger(trigger, side))
        if (unit.cellIndex != exceptCell) FireTrigger(step, unit, trigger);
}

void ProcessReactiveDeathTriggers(ActionStep& step, int deadSide, int deadIndex) {
    // The cell of the dead unit is skipped, so it does not answer its own death as an ally.
    FireOnBothSides(step, deadSide, EffectTrigger::OnAllyDeath, EffectTrigger::OnEnemyDeath, deadIndex);
}

void ProcessReactiveSummonTriggers(ActionStep& step, int summonedSide, int summonedIndex) {
    // The newcomer is skipped in the same way and does not react to its own arrival.
    FireOnBothSides(step, summonedSide, EffectTrigger::OnAllyPlayed, EffectTrigger::OnEnemyPlayed,
                    summonedIndex);
}

void ExecuteTurnStart(ActionStep& step) {
    // No cell is excluded, so every unit listed for the trigger takes part. The closing line is
    // written after the reactions and therefore follows their own lines in the log.
    FireOnBothSides(step, step.action.sourceSide, EffectTrigger::OnTurnStart,
                    EffectTrigger::OnEnemyTurnStart);
    step.log.Info("[ActionQueue] TurnStart: side={0}", step.action.sourceSide);
}

void ExecuteTurnEnd(ActionStep& step) {
    FireOnBothSides(step, step.action.sourceSide, EffectTrigger::OnTurnEnd, EffectTrigger::OnEnemyTurnEnd);
    step.log.Info("[ActionQueue] TurnEnd: side={0}", step.action.sourceSide);
}

} // namespace tessivar
