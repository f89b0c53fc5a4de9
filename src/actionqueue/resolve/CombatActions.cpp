/*
 * Resolves attacks, damage, healing and death on the match's board. An attack on a unit takes no
 * hit points itself but queues TakeDamage actions; a lethal one queues a Death, and that queues a
 * CellClear. Other actions can run between these stages, so an executor reads the board again when
 * its turn comes instead of relying on what was true when it was queued. A Fighter is a snapshot
 * and does not follow later changes.
 */
#include "actionqueue/resolve/CombatActions.h"

#include "actionqueue/resolve/UnitTriggers.h"

namespace tessivar {
namespace {

constexpr int BaseReflectDamage = 1;

// A cell as it was at one moment.
struct Fighter {
    int side;
    int index;
    BoardCell cell;

    UnitOnBoard Unit() const { return {side, index, cell.unitType}; }
};

// The index may be -1, for a base or an effect without a cell. ExecuteAttackBase relies on such a
// cell reading as unoccupied.
Fighter FighterAt(const ActionStep& step, int side, int index) {
    return {side, index, step.match.GetCell(side, index)};
}

Fighter SourceOf(const ActionStep& step) {
    return FighterAt(step, step.action.sourceSide, step.action.sourceIndex);
}

Fighter TargetOf(const ActionStep& step) {
    return FighterAt(step, step.action.targetSide, step.action.targetIndex);
}

// The death flag is judged by the snapshot, and other hits may land first. A unit with 3 hit
// points that gets two hits of 2 has both marked as not lethal; the second finds 1 left, and
// ExecuteTakeDamage settles it by comparing again.
void AddHit(ActionStep& step, const Fighter& from, const Fighter& to, int damage) {
    step.Add(GameAction::TakeDamage(to.side, to.index, damage, to.cell.unitType, damage >= to.cell.hp,
                                    from.side, from.index));
}

// Only the unit that the attack was aimed at strikes back.
void Strike(ActionStep& step, const Fighter& attacker, const Fighter& victim, bool isArea) {
    if (!victim.cell.IsOccupied()) return;
    const int damage = step.action.value;
    AddHit(step, attacker, victim, damage);
    // The strength of the counterattack is fixed now, so a victim strikes back even when the hit
    // just queued will kill it. One with 0 attack does not.
    if (victim.index == step.action.targetIndex && victim.cell.atk > 0) {
        AddHit(step, victim, attacker, victim.cell.atk);
        step.log.Info("[ActionQueue] ★ {0}: ({1},{2}) -> ({3},{4}) dmg={5}",
                      isArea ? "Area counterattack" : "Counterattack", victim.side, victim.index,
                      attacker.side, attacker.index, victim.cell.atk);
    }
    if (isArea)
        step.log.Info("[ActionQueue] Area attack target: ({0},{1}) dmg={2}", victim.side, victim.index,
                      damage);
}

void LoseHitPoints(ActionStep& step, const Fighter& unit, int damage) {
    // The cell is read again because the snapshot may be out of date: ExecuteTakeDamage takes its
    // own before BreakStealth, and writing that copy back could undo the change.
    const BoardCell cell = step.match.GetCell(unit.side, unit.index);
    step.match.SetCell(unit.side, unit.index, step.match.CreateCellWithDamage(cell, damage));
}

void Fell(ActionStep& step, const Fighter& unit) {
    LoseHitPoints(step, unit, unit.cell.hp);
}

void DieOfDamage(ActionStep& step, const Fighter& victim) {
    // The unit must fall before the killer is looked up. Damage reflected by a base names the unit
    // as its own source, and once fallen it no longer counts as occupied, so it fires no OnKill
    // for its own death.
    Fell(step, victim);
    GameAction death = GameAction::Death(victim.side, victim.index, victim.cell.unitType);
    // Tells ExecuteDeath to skip its check for a living unit, which would find none and void the
    // action.
    death.unitHasFallen = true;
    step.Add(std::move(death));
    if (const Fighter killer = SourceOf(step); killer.cell.IsOccupied())
        FireTrigger(step, killer.Unit(), EffectTrigger::OnKill);
}

} // namespace

void ExecuteAttack(ActionStep& step) {
    const GameAction& action = step.action;
    // Done before the snapshot, so that the attacker is read as it is afterwards.
    step.match.BreakStealth(action.sourceSide, action.sourceIndex);
    const Fighter attacker = SourceOf(step);
    if (!attacker.cell.IsOccupied()) return;
    // Fired before the hits are added, so whatever it queues runs ahead of them.
    FireTrigger(step, attacker.Unit(), EffectTrigger::OnAttack);

    const PatternId pattern = step.match.GetUnitAttackPattern(attacker.cell.unitType);
    if (pattern == PatternId::Single) {
        Strike(step, attacker, TargetOf(step), false);
    } else {
        const CellSet area = PatternCells(action.targetIndex, pattern);
        // Hits are queued in cell order, with the counterattack right behind the hit on the aimed
        // cell. For an area of cells 1, 2 and 3 aimed at 2, that gives hit 1, hit 2,
        // counterattack, hit 3.
        for (int index = 0; index < CellCount; ++index)
            if (area[index]) Strike(step, attacker, FighterAt(step, action.targetSide, index), true);
    }
    step.log.Info("[ActionQueue] Attack: ({0},{1}) -> ({2},{3}) pattern={4} dmg={5}", attacker.side,
                  attacker.index, action.targetSide, action.targetIndex, pattern, action.value);
}

void ExecuteAttackBase(ActionStep& step) {
    const int damage = step.action.value;
    const Fighter attacker = SourceOf(step);
    const auto [side, index, cell] = attacker;
    const bool hasUnit = cell.IsOccupied();

    if (hasUnit) {
        step.match.BreakStealth(side, index);
        FireTrigger(step, attacker.Unit(), EffectTrigger::OnAttack);
        step.match.ApplyBaseAttack(side, index, damage);
    } else {
        // Without a unit this is an effect's damage, and a negative target side means the
        // opponent. ApplyBaseAttack takes the attacking side, so when side 0 hits its own base,
        // OtherSide(0) is passed.
        const int targetSide = step.action.targetSide < 0 ? OtherSide(side) : step.action.targetSide;
        step.match.ApplyBaseAttack(OtherSide(targetSide), -1, damage);
        step.log.Info("[ActionQueue] EffectBaseDamage: target base side={0} dmg={1}", targetSide, damage);
    }
    step.log.Info("[ActionQueue] AttackBase: ({0},{1}) dmg={2} hasUnit={3}", side, index, damage, hasUnit);

    if (hasUnit) {
        // The hit is not marked lethal, whatever the unit has left; ExecuteTakeDamage finds that
        // out from the hit points when it lands.
        step.Add(GameAction::TakeDamage(side, index, BaseReflectDamage, cell.unitType, false, side, index));
        step.log.Info("[ActionQueue] BaseReflect: 1 dmg to ({0},{1})", side, index);
    }
}

void ExecuteTakeDamage(ActionStep& step) {
    const GameAction& action = step.action;
    const Fighter victim = TargetOf(step);
    if (!victim.cell.IsOccupied()) return;

    step.match.BreakStealth(victim.side, victim.index);
    LoseHitPoints(step, victim, action.value);
    // Fires for a lethal hit too, and before the death is added.
    FireTrigger(step, victim.Unit(), EffectTrigger::OnDamaged);
    // The snapshot holds the hit points from before this hit. The target is read anew for
    // DieOfDamage so that only the rest is taken: with 5 hit points, 2 damage and the death flag
    // set, the unit falls by the remaining 3.
    if (action.value >= victim.cell.hp || action.resultsInDeath) DieOfDamage(step, TargetOf(step));
    step.log.Info("[ActionQueue] TakeDamage: ({0},{1}) dmg={2} dies={3}", victim.side, victim.index,
                  action.value, action.resultsInDeath);
}

void ExecuteTakeHeal(ActionStep& step) {
    const int amount = step.action.value;
    const Fighter patient = TargetOf(step);
    // A negative index means the side's base, which fires no OnHealed trigger.
    if (patient.index < 0) {
        step.match.ApplyBaseHeal(patient.side, amount);
        step.log.Info("[ActionQueue] TakeHeal (Base): side={0} heal={1}", patient.side, amount);
    } else if (patient.cell.IsOccupied()) {
        step.match.ApplyHeal(patient.side, patient.index, amount);
        FireTrigger(step, patient.Unit(), EffectTrigger::OnHealed);
        step.log.Info("[ActionQueue] TakeHeal: ({0},{1}) heal={2}", patient.side, patient.index, amount);
    }
}

void ExecuteDeath(ActionStep& step) {
    const int unitType = step.action.unitType;
    const Fighter dead = SourceOf(step);
    // A death by damage comes here with its unit already fallen, while a kill effect's victim
    // still stands and has to fall now.
    if (!step.action.unitHasFallen) {
        // A kill finds its victim only if nothing else has killed or removed it first.
        step.isVoid = !dead.cell.IsOccupied() || dead.cell.unitType != unitType;
        if (step.isVoid) return;
        Fell(step, dead);
    }

    step.log.Info("[ActionQueue] ExecuteDeath: deadSide={0}, deadIndex={1}, unitType={2}", dead.side,
                  dead.index, unitType);
    // Added ahead of the death reactions, so the cell is cleared before the actions they add are
    // run.
    step.Add(GameAction::CellClear(dead.side, dead.index));
    // The unit type comes from the action, because the cell no longer counts as holding a unit.
    FireTrigger(step, {dead.side, dead.index, unitType}, EffectTrigger::OnDeath);
    ProcessReactiveDeathTriggers(step, dead.side, dead.index);
    step.match.PushUnitCardToDiscard(dead.side, unitType);
    step.log.Info("[ActionQueue] Death: ({0},{1}) type={2}", dead.side, dead.index, unitType);
}

void ExecuteCellClear(ActionStep& step) {
    const auto [side, index, cell] = SourceOf(step);
    // A living unit here was summoned after the death.
    step.isVoid = cell.IsOccupied();
    // Clearing the cell now would remove the newcomer.
    if (step.isVoid) return;
    step.match.ClearCell(side, index);
    step.log.Info("[ActionQueue] CellClear: ({0},{1})", side, index);
}

} // namespace tessivar
