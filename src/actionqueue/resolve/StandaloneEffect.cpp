#include "actionqueue/resolve/StandaloneEffect.h"

#include "actionqueue/resolve/EffectActions.h"

namespace tessivar {
namespace {

std::optional<GameAction> CreateEffectDerivedAction(const ActionStep& step, const Caster& caster,
                                                    const CardEffectEntry& effect, EffectTarget target) {
    using enum EffectType;
    switch (effect.type) {
    case Damage:
        if (target.index < 0) return std::nullopt;
        [[fallthrough]];
    case Summon:
    case Heal:
    case BuffAtk:
    case BuffHp:
    case BuffBoth:
    case Kill:
    case DamageBase: return CreateEffectAction(step, caster, effect, target);
    default:
        step.log.Warning("[ActionQueue] Unhandled effect type in ExecuteEffect: {0}", effect.type);
        return std::nullopt;
    }
}

void ChangeEnergy(ActionStep& step, int side, int delta) {
    if (delta < 0)
        step.match.SpendEnergy(side, -delta);
    else
        step.match.GainEnergy(side, delta);
    step.log.Info("[ActionQueue] GainEnergy: side={0} delta={1}", side, delta);
}

void ApplyEffectNoTarget(ActionStep& step, const Caster& caster, const CardEffectEntry& effect) {
    switch (effect.type) {
    case EffectType::Draw:
    case EffectType::DamageBase:
    case EffectType::HealBase: return step.Add(CreateEffectAction(step, caster, effect, NoTarget));
    case EffectType::GainEnergy: return ChangeEnergy(step, caster.side, effect.value);
    default: return step.log.Info("[ActionQueue] ApplyEffectNoTarget: Unhandled type {0}", effect.type);
    }
}

} // namespace

void ExecuteEffect(ActionStep& step) {
    const GameAction& action = step.action;
    const Caster caster{action.sourceSide, action.sourceIndex, 0, {action.targetSide, action.targetIndex}};
    const CardEffectEntry effect{.type = action.effectType,
                                 .value = action.effectValue,
                                 .value2 = action.effectValue2,
                                 .targetingMode = action.targetingMode,
                                 .targetFilter = action.targetFilter};
    step.log.Info("[ActionQueue] ExecuteEffect: {0} Src=({1},{2}) Tgt=({3},{4}) Val={5}", effect.type,
                  caster.side, caster.cell, action.targetSide, action.targetIndex, effect.value);
    if (effect.targetingMode == TargetingMode::None) return ApplyEffectNoTarget(step, caster, effect);

    const EffectTargets targets = ResolveTargets(step, caster, effect);
    if (targets.empty()) step.log.Info("[ActionQueue] ExecuteEffect: No valid targets for {0}", effect.type);
    for (const EffectTarget target : targets)
        step.Add(CreateEffectDerivedAction(step, caster, effect, target));
}

} // namespace tessivar
