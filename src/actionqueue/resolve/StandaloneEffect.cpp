#include "actionqueue/resolve/StandaloneEffect.h"

#include "actionqueue/resolve/EffectActions.h"

#include <algorithm>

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

bool IsBoardCell(EffectTarget target) {
    return IsSide(target.side) && IsCellIndex(target.index);
}

} // namespace

EffectTargets ResolveEffectTargets(const ActionStep& step) {
    const GameAction& action = step.action;
    const EffectTarget selected{action.targetSide, action.targetIndex};
    const EffectTarget self{action.sourceSide, action.sourceIndex};
    switch (action.targetingMode) {
    case TargetingMode::Select: return IsBoardCell(selected) ? EffectTargets{selected} : EffectTargets{};
    case TargetingMode::Random: {
        EffectTargets targets;
        const int hits = action.effectType == EffectType::Damage ? std::max(1, action.effectValue2) : 1;
        for (int hit = 0; hit < hits; ++hit)
            if (const auto target = GetRandomTarget(step, action.sourceSide, action.targetFilter))
                targets.push_back(*target);
        return targets;
    }
    case TargetingMode::All: return GetAllTargets(step, action.sourceSide, action.targetFilter);
    case TargetingMode::Self: return IsBoardCell(self) ? EffectTargets{self} : EffectTargets{};
    default: return {};
    }
}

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
    const EffectTargets targets = ResolveEffectTargets(step);
    for (const EffectTarget target : targets)
        step.Add(CreateEffectDerivedAction(step, caster, effect, target));
    if (!targets.empty()) return;
    if (effect.targetingMode == TargetingMode::None) return ApplyEffectNoTarget(step, caster, effect);
    step.log.Info("[ActionQueue] ExecuteEffect: No valid targets for {0}", effect.type);
}

} // namespace tessivar
