/*
 * Turns played cards, arriving units and spells into derived actions. A played card passes its id
 * and the player's selected target on to the Summon action, and when that runs, the unit's own
 * play effects read the same selection. Unit and spell effects both go through ApplyChain, which
 * carries the result of one effect to the condition of the next; ExecutePlayCard loops over its
 * effects without it.
 */
#include "actionqueue/resolve/CardActions.h"

#include "actionqueue/resolve/EffectActions.h"
#include "actionqueue/resolve/EffectConditions.h"
#include "actionqueue/resolve/UnitTriggers.h"

namespace tessivar {
namespace {

using ApplyOne = void (*)(ActionStep&, const Caster&, const CardEffectEntry&);

// Applies each effect whose condition holds. A condition sees only the effect just before it, and a
// skipped effect counts as having done nothing.
void ApplyChain(ActionStep& step, const Caster& caster, FilteredEffects<ValidEffectOn> effects,
                std::string_view label, ApplyOne apply) {
    // The first effect has nothing before it, so its condition is judged against empty results.
    PreviousResults previous;
    for (const CardEffectEntry& effect : effects) {
        if (effect.IsConditional() && !EvaluateEffectCondition(step, caster, effect, previous)) {
            step.log.Info("[ActionQueue] {0} SKIPPED: condition {1} not met for {2}", label, effect.condition,
                          effect.type);
            // With effects A, B and C where B is skipped, C must not be judged by what A did.
            previous = {};
            continue;
        }
        // Marks where this effect's own actions begin, since Add puts them at the end: with 2
        // before and 5 after, the last three came from this effect.
        const std::size_t derivedCountBefore = step.action.derivedActions.size();
        apply(step, caster, effect);
        previous = UpdatePreviousEffectResults(step, derivedCountBefore);
    }
}

void ExecuteSummonEffect(ActionStep& step, const Caster& caster, int unitType) {
    // The cell comes from the action's summonIndex, not from the caster's own cell.
    const int cell = step.action.summonIndex;
    if (!IsCellIndex(cell)) return step.log.Warning("[ActionQueue] Invalid summon index: {0}", cell);
    // ExecuteSummon checks this again, because actions already in the queue run before the summon
    // and may fill the cell.
    if (step.match.IsCellOccupied(caster.side, cell))
        return step.log.Warning("[ActionQueue] Summon failed - cell occupied");

    const auto [targetSide, targetIndex] = caster.selected;
    step.Add(GameAction::Summon(caster.side, cell, unitType, caster.cardId, targetSide, targetIndex));
    step.log.Info("[ActionQueue] SummonEffect: queued Summon action ({0},{1}) type={2} btTarget=({3},{4})",
                  caster.side, cell, unitType, targetSide, targetIndex);
}

// The area is shown even when it holds no target.
void ExecuteOnPlayEffect(ActionStep& step, const Caster& caster, const CardEffectEntry& effect) {
    const EffectTargets targets = ResolveTargets(step, caster, effect);
    // Called directly because ApplyEffect does nothing for an empty target list. Here only the
    // visual can be added in that case, as GenerateEffectActions returns at once without targets.
    GenerateEffectWithPatternFX(step, caster, effect, targets);
    if (targets.empty()) step.log.Info("[ActionQueue] No valid targets for effect {0}", effect.type);
}

// Unlike a card's on-play effect, a unit's play effect shows no area when it has no target.
void ApplyUnitPlayEffect(ActionStep& step, const Caster& caster, const CardEffectEntry& effect) {
    if (const std::size_t targetCount = ApplyEffect(step, caster, effect); targetCount > 0)
        step.log.Info("[ActionQueue] Play: effect={0} mode={1} targets={2}", effect.type,
                      effect.targetingMode, targetCount);
}

void ApplySpellEffect(ActionStep& step, const Caster& caster, const CardEffectEntry& effect) {
    const TargetingMode mode = effect.targetingMode;
    const int spell = step.action.cardId;
    // A search that needs no target becomes one action here, before targets are resolved. It
    // passes the spell's id so that the search leaves out that card.
    if (mode == TargetingMode::None && effect.IsSearchEffect())
        return step.Add(CreateSearchAction(caster.side, effect, spell));
    if (mode == TargetingMode::Self)
        return step.log.Warning("[ActionQueue] Spell card cannot use Self targeting");
    // Comes before any visual is added, so a missing selection shows nothing at all.
    if (mode == TargetingMode::Select && !HasSelectedTarget(caster, effect))
        return step.log.Warning("[ActionQueue] Select effect missing target for {0}", effect.type);

    const EffectTargets targets = ResolveTargets(step, caster, effect);
    // A Select effect goes on without targets because the player did choose a place, and its area
    // is still shown there. Any other mode ends here.
    if (targets.empty() && mode != TargetingMode::Select) return;
    // The card id is taken from the action, because the caster that ExecuteCardEffect builds
    // leaves its own cardId at 0.
    TryAddPatternFXAction(step, effect, caster.side, caster.selected.index, ToCardId(spell));
    GenerateEffectActions(step, caster, effect, targets);
    if (targets.empty())
        step.log.Info("[ActionQueue] CardEffect: {0} no targets but PatternFX played at ({1},{2})",
                      effect.type, caster.selected.side, caster.selected.index);
    else
        step.log.Info("[ActionQueue] CardEffect: {0} mode={1} targets={2} value={3}", effect.type, mode,
                      targets.size(), effect.value);
}

} // namespace

void TriggerOnSpellCast(ActionStep& step, int casterSide) {
    FireSideTriggers(step, casterSide, EffectTrigger::OnSpellCast);
    step.log.Info("[ActionQueue] OnSpellCast triggered for side {0}", casterSide);
}

void ExecutePlayCard(ActionStep& step) {
    const Caster caster = Caster::Of(step.action);
    const EffectSpan effects = step.match.GetCardEffects(caster.cardId);
    if (effects.empty())
        return step.log.Warning("[ActionQueue] PlayCard: no effects for cardId={0}", caster.cardId);
    step.log.Info("[ActionQueue] ExecutePlayCard: cardId={0} summon={1} target=({2},{3})", caster.cardId,
                  step.action.summonIndex, caster.selected.side, caster.selected.index);

    // A summon effect is tested first and so needs neither IsValid nor IsPlay; its value is the
    // unit type to place.
    for (const CardEffectEntry& effect : effects) {
        if (effect.IsSummon())
            ExecuteSummonEffect(step, caster, effect.value);
        else if (effect.IsValid() && effect.IsPlay())
            ExecuteOnPlayEffect(step, caster, effect);
    }
}

void ExecuteSummon(ActionStep& step) {
    GameAction& action = step.action;
    const Caster unit = Caster::Of(action);
    if (step.match.IsCellOccupied(unit.side, unit.cell))
        return step.log.Warning("[ActionQueue] ExecuteSummon: cell occupied ({0},{1})", unit.side, unit.cell);

    step.match.SummonUnitForQueue(unit.side, unit.cell, action.unitType);
    // Read back after the match has placed the unit, so the action records the hit points and
    // attack that are really on the board.
    const BoardCell placed = step.match.GetCell(unit.side, unit.cell);
    action.value = placed.hp;
    action.value2 = placed.atk;
    step.Add(GameAction::SpawnVisual(unit.side, unit.cell, action.unitType));
    step.log.Info("[ActionQueue] Summon: ({0},{1}) type={2}", unit.side, unit.cell, action.unitType);

    // The unit's own effects are added after its SpawnVisual and before the reactions of other
    // units, and the queue keeps that order.
    ApplyChain(step, unit, step.match.GetUnitTriggerEffects(action.unitType, EffectTrigger::OnPlay),
               "Play effect", ApplyUnitPlayEffect);
    ProcessReactiveSummonTriggers(step, unit.side, unit.cell);
}

void ExecuteCardEffect(ActionStep& step) {
    const GameAction& action = step.action;
    // The cell stays at -1, as a spell stands nowhere on the board. That is why ApplySpellEffect
    // turns down Self targeting.
    const Caster caster{.side = action.sourceSide,
                        .selected = {action.selectedTargetSide, action.selectedTargetIndex}};
    step.log.Info("[ActionQueue] ExecuteCardEffect: cardId={0} source={1} caster={2} target=({3},{4})",
                  action.cardId, action.effectSource, caster.side, caster.selected.side,
                  caster.selected.index);
    const EffectSpan effects = step.match.GetCardEffects(action.cardId);
    if (effects.empty())
        return step.log.Warning("[ActionQueue] CardEffect: no effects for cardId={0}", action.cardId);

    ApplyChain(step, caster, {effects, {EffectTrigger::OnPlay}}, "CardEffect", ApplySpellEffect);
    // Card effects from another source apply in the same way but cause no spell reactions. A card
    // without effects has already returned, so it causes none either.
    if (action.effectSource == ActionQueue::EffectSource::Spell) TriggerOnSpellCast(step, caster.side);
}

} // namespace tessivar
