/*
 * Turns a card effect and its resolved targets into derived actions, which take hold only when the
 * queue runs them. GenerateEffectActions sends tokens and adjacent recruits to builders of their
 * own and has CreateEffectAction make the action for each target of the rest. Where a visual
 * belongs to the effect, it is added first and so comes before the effect's actions. An effect
 * without targeting still has one entry, NoTarget, so an empty list means that there is nothing to
 * do.
 */
#include "actionqueue/resolve/EffectActions.h"

#include "actionqueue/resolve/SummonPlacement.h"
#include "content/cards/CardContent.h"

#include <algorithm>

namespace tessivar {
namespace {

// More than any unit or base can take; the match caps it.
constexpr int FullHealAmount = 9999;

std::optional<GameAction> CreateDamageAction(const ActionStep& step, const Caster& caster, int damage,
                                             EffectTarget target) {
    const BoardCell cell = step.match.GetCell(target.side, target.index);
    // An empty cell yields no action, and ActionStep::Add drops the empty optional.
    if (!cell.IsOccupied()) return std::nullopt;
    // The death flag is a forecast from the present hit points: 3 damage against 3 is marked
    // lethal, against 4 it is not. ExecuteTakeDamage compares again when the hit lands.
    return GameAction::TakeDamage(target.side, target.index, damage, cell.unitType, damage >= cell.hp,
                                  caster.side, caster.cell);
}

std::optional<GameAction> CreateKillAction(const ActionStep& step, EffectTarget target) {
    const BoardCell cell = step.match.GetCell(target.side, target.index);
    if (!cell.IsOccupied()) return std::nullopt;
    // The unit type goes along so that ExecuteDeath can tell whether the same unit still stands
    // there, and void the kill if it does not.
    return GameAction::Death(target.side, target.index, cell.unitType);
}

// A base attack without a source cell: nothing strikes back.
GameAction CreateBaseDamageAction(const Caster& caster, int damage, int targetSide) {
    // With -1 as its source cell, ExecuteAttackBase takes the branch without a unit, so no
    // OnAttack trigger fires. The target side is set separately because an effect may hit either
    // base.
    GameAction action = GameAction::AttackBase(caster.side, -1, damage);
    action.targetSide = targetSide;
    return action;
}

GameAction CreateBaseHealAction(int side, int healAmount) {
    return GameAction::TakeHeal(side, -1, healAmount, 0);
}

GameAction CreateHealAction(const Caster& caster, int healAmount, EffectTarget target) {
    // NoTarget has side -1, so it is turned into a heal of the caster's own base. A base that was
    // really targeted, such as side 1 with index -1, goes through below unchanged.
    if (target == NoTarget) return CreateBaseHealAction(caster.side, healAmount);
    return GameAction::TakeHeal(target.side, target.index, healAmount, 0);
}

bool IsAdjacentRecruit(const CardEffectEntry& effect) {
    return (effect.type == EffectType::SummonFromDeck || effect.type == EffectType::SummonFromDiscard) &&
           effect.summonAdjacent != SummonAdjacent::None;
}

// One recruit for each action; those that find no free neighbour leave the cell to the match.
void AddAdjacentRecruits(ActionStep& step, const Caster& caster, const CardEffectEntry& effect) {
    // A value of 0 still recruits one unit.
    for (int remaining = std::max(1, effect.value); remaining > 0; --remaining) {
        GameAction recruit = CreateSearchAction(caster.side, effect, caster.cardId);
        // CreateSearchAction has filled in the effect's whole value. Left that way, an effect of
        // value 3 would queue three actions of 3 each instead of three of 1.
        recruit.effectValue = 1;
        recruit.targetIndex =
            PickRandomCell(GetAdjacentEmptyCells(step, caster.side, caster.cell, effect.summonAdjacent));
        if (recruit.targetIndex >= 0)
            step.log.Info("[ActionQueue] AdjacentSummon: cell={0} pattern={1}", recruit.targetIndex,
                          effect.summonAdjacent);
        else
            step.log.Info("[ActionQueue] AdjacentSummon(fallback): random cell");
        step.Add(std::move(recruit));
    }
}

} // namespace

void GenerateEffectActions(ActionStep& step, const Caster& caster, const CardEffectEntry& effect,
                           const EffectTargets& targets) {
    if (targets.empty()) return;
    // The token builder gets the whole target list at once, not one target at a time.
    if (effect.type == EffectType::SummonToken)
        return CreateSummonTokenActions(step, caster, effect, targets);
    // The number of recruits comes from the effect's value. The targets matter only in that there
    // must be at least one; going through them would multiply the recruits.
    if (IsAdjacentRecruit(effect)) return AddAdjacentRecruits(step, caster, effect);
    for (const EffectTarget target : targets)
        step.Add(CreateEffectAction(step, caster, effect, target));
}

// For callers whose action itself names the caster.
void GenerateEffectActions(ActionStep& step, const CardEffectEntry& effect, const EffectTargets& targets) {
    GenerateEffectActions(step, Caster::Of(step.action), effect, targets);
}

void TryAddPatternFXAction(ActionStep& step, const CardEffectEntry& effect, int casterSide, int originCell,
                           CardId card) {
    // Other effect types add no visual here.
    if (effect.type != EffectType::Damage && effect.type != EffectType::Kill) return;
    const TargetingMode mode = effect.targetingMode;
    const TargetFilter filter = effect.targetFilter;
    // Called only once a visual is certain, so the card is not looked up for nothing. A unit's
    // trigger has card id 0 and gets Element::None.
    const auto element = [&] {
        return ToInt(card) > 0 ? CardContent::Get(card).GetElement() : Element::None;
    };

    if (effect.pattern == PatternId::Single) {
        // A single-cell pattern has no shape to draw, so it gets a visual only when the effect
        // covers all targets; that one names a filter instead of a cell.
        if (mode != TargetingMode::All) return;
        const Element colour = element();
        step.Add(GameAction::AreaFX(casterSide, filter, colour));
        step.log.Info("[ActionQueue] ★ AreaFX added: caster={0} filter={1} element={2}", casterSide, filter,
                      colour);
    } else if (IsCellIndex(originCell) &&
               (mode == TargetingMode::Select || mode == TargetingMode::Self || mode == TargetingMode::All)) {
        // The filter alone decides which board the pattern is drawn on: AllyUnit and AllyCell give
        // the caster's, and every other filter gives the opponent's.
        const bool isOnOwnBoard = filter == TargetFilter::AllyUnit || filter == TargetFilter::AllyCell;
        const int side = isOnOwnBoard ? casterSide : OtherSide(casterSide);
        const Element colour = element();
        step.Add(GameAction::PatternFX(side, originCell, effect.pattern, colour));
        step.log.Info("[ActionQueue] ★ PatternFX added: side={0} origin={1} pattern={2} element={3}", side,
                      originCell, effect.pattern, colour);
    }
}

void GenerateEffectWithPatternFX(ActionStep& step, const Caster& caster, const CardEffectEntry& effect,
                                 const EffectTargets& targets, int fxOriginCell, CardId card) {
    TryAddPatternFXAction(step, effect, caster.side, fxOriginCell, card);
    GenerateEffectActions(step, caster, effect, targets);
}

void GenerateEffectWithPatternFX(ActionStep& step, const Caster& caster, const CardEffectEntry& effect,
                                 const EffectTargets& targets) {
    // All and Self are centred on the caster's cell, the other modes on the selected one. If that
    // index is -1, no PatternFX is added, but the effect's actions still are.
    const bool isAroundCaster =
        effect.targetingMode == TargetingMode::All || effect.targetingMode == TargetingMode::Self;
    GenerateEffectWithPatternFX(step, caster, effect, targets,
                                isAroundCaster ? caster.cell : caster.selected.index,
                                ToCardId(caster.cardId));
}

std::size_t ApplyEffect(ActionStep& step, const Caster& caster, const CardEffectEntry& effect) {
    const EffectTargets targets = ResolveTargets(step, caster, effect);
    if (!targets.empty()) GenerateEffectWithPatternFX(step, caster, effect, targets);
    // Counts targets, not actions: a target whose cell is empty can be counted and still yield no
    // action.
    return targets.size();
}

// Makes at most one action for one target. Effects on a player, such as Draw or GainEnergy, use
// the caster's side and ignore the target, so a list of two targets gives two of them.
std::optional<GameAction> CreateEffectAction(const ActionStep& step, const Caster& caster,
                                             const CardEffectEntry& effect, EffectTarget target) {
    const auto [side, index] = target;
    const int value = effect.value;
    const int own = caster.side;
    const int enemy = OtherSide(own);

    using enum EffectType;
    switch (effect.type) {
    case Summon: return CreateSummonAction(step, value, target);
    case Damage:
        // A negative index means a base. NoTarget passes side -1 along, which ExecuteAttackBase
        // reads as the caster's opponent.
        if (index < 0) return CreateBaseDamageAction(caster, value, side);
        return CreateDamageAction(step, caster, value, target);
    case Heal: return CreateHealAction(caster, value, target);
    case FullHeal: return CreateHealAction(caster, FullHealAmount, target);
    case Draw: return GameAction::DrawCard(own, value);
    case BuffAtk:
    case BuffHp:
    case BuffBoth: return GameAction::ApplyBuff(side, index, effect.StatChange());
    case DebuffAtk:
    case DebuffHp:
    case DebuffBoth: return GameAction::ApplyDebuff(side, index, effect.StatChange());
    case Kill: return CreateKillAction(step, target);
    case Silence: return GameAction::Silence(side, index);
    case Transform: return GameAction::Transform(side, index, value);
    case Bounce: return GameAction::Bounce(side, index);
    case GrantKeyword: return GameAction::GrantKeyword(side, index, value);
    case GainEnergy: return GameAction::GainEnergy(own, value);
    case DiscardRandom: return GameAction::DiscardCard(own, value);
    case DiscardRandomFromDeck: return GameAction::DiscardFromDeck(own, value);
    case DiscardRandomFromHand: return GameAction::DiscardFromHand(own, value);
    case DamageBase:
        // Damage falls on the enemy base unless the filter names the caster's own; HealBase is the
        // mirror image and heals the caster's base unless the filter names the enemy's.
        return CreateBaseDamageAction(caster, value,
                                      effect.targetFilter == TargetFilter::AllyBase ? own : enemy);
    case HealBase:
        return CreateBaseHealAction(effect.targetFilter == TargetFilter::EnemyBase ? enemy : own, value);
    case SummonCopy: return CreateSummonCopyAction(step, own, target);
    case SummonRandom: return CreateSummonRandomAction(step, own, effect.searchFilter);
    case SearchDeck:
    case SearchDiscard:
    case SummonFromDeck:
    // Recruits for a neighbouring cell have already branched off in GenerateEffectActions, so from
    // there only those without a placement rule arrive here.
    case SummonFromDiscard: return CreateSearchAction(own, effect, caster.cardId);
    // An unknown type adds nothing, and the remaining effects still go on.
    default: step.log.Warning("[ActionQueue] Unhandled effect type: {0}", effect.type); return std::nullopt;
    }
}

GameAction CreateSearchAction(int sourceSide, const CardEffectEntry& effect, int sourceCardId) {
    // The same factory serves all four search and recruit types; the effect type set next tells
    // them apart.
    GameAction action = GameAction::SearchDeck(sourceSide, effect.searchFilter, effect.value);
    action.effectType = effect.type;
    // Keeps the card that causes the search out of its own results. Without a source card the
    // filter's own exclusion stays as it is.
    if (sourceCardId > 0) action.searchFilter.excludeCardId = sourceCardId;
    return action;
}

} // namespace tessivar
