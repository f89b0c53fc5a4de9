/*
 * Runs a single effect whose whole description travels inside the action. ExecuteEffect resolves
 * the targets from the action's mode and filter, then adds one derived action per target; with
 * none, it either applies an untargeted effect once or logs that nothing was hit. To share
 * CreateEffectAction with card effects, StandaloneCast rebuilds a caster and an effect entry from
 * the action's fields. The results are queued through the step, except for energy, which changes
 * in the match straight away.
 */
#include "actionqueue/resolve/StandaloneEffect.h"

#include "actionqueue/resolve/EffectActions.h"

#include <algorithm>

namespace tessivar {
namespace {

// The effect that a stand-alone action carries, and who casts it at what.
struct StandaloneCast {
    Caster caster;
    CardEffectEntry effect;

    // The source side and cell become the caster and the target becomes its selection. Effect
    // fields not named here, such as the pattern and the condition, keep their defaults.
    explicit StandaloneCast(const GameAction& action)
        : caster{action.sourceSide, action.sourceIndex, 0, {action.targetSide, action.targetIndex}},
          effect{.type = action.effectType,
                 .value = action.effectValue,
                 .value2 = action.effectValue2,
                 .targetingMode = action.targetingMode,
                 .targetFilter = action.targetFilter} {}
};

// The sign chooses the call: a delta of -2 spends 2, while 0 or more goes through GainEnergy. The
// log shows the signed number either way.
void ChangeEnergy(ActionStep& step, int side, int delta) {
    if (delta < 0)
        step.match.SpendEnergy(side, -delta);
    else
        step.match.GainEnergy(side, delta);
    step.log.Info("[ActionQueue] GainEnergy: side={0} delta={1}", side, delta);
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
        // The same rule as for a card's random effect: damage picks value2 times, at least once,
        // and may pick one target repeatedly; other types pick once.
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

std::optional<GameAction> CreateEffectDerivedAction(const ActionStep& step, int targetSide, int targetIndex) {
    const StandaloneCast cast(step.action);
    using enum EffectType;
    switch (cast.effect.type) {
    case Damage:
        // A negative index is a base, which this type does not hit; DamageBase does that. Only
        // Damage is stopped here, and the types below pass their index on as it is.
        if (targetIndex < 0) return std::nullopt;
        [[fallthrough]];
    case Summon:
    case Heal:
    case BuffAtk:
    case BuffHp:
    case BuffBoth:
    case Kill:
    case DamageBase: return CreateEffectAction(step, cast.caster, cast.effect, {targetSide, targetIndex});
    // A new effect type has to be added to the cases above, or it ends here with a warning and no
    // action.
    default:
        step.log.Warning("[ActionQueue] Unhandled effect type in ExecuteEffect: {0}", cast.effect.type);
        return std::nullopt;
    }
}

// DamageBase is accepted both here and in CreateEffectDerivedAction; the targeting mode decides
// which path it takes.
void ApplyEffectNoTarget(ActionStep& step) {
    const StandaloneCast cast(step.action);
    switch (cast.effect.type) {
    case EffectType::Draw:
    case EffectType::DamageBase:
    case EffectType::HealBase: return step.Add(CreateEffectAction(step, cast.caster, cast.effect, NoTarget));
    case EffectType::GainEnergy: return ChangeEnergy(step, cast.caster.side, cast.effect.value);
    default: return step.log.Info("[ActionQueue] ApplyEffectNoTarget: Unhandled type {0}", cast.effect.type);
    }
}

void ExecuteEffect(ActionStep& step) {
    const GameAction& action = step.action;
    step.log.Info("[ActionQueue] ExecuteEffect: {0} Src=({1},{2}) Tgt=({3},{4}) Val={5}", action.effectType,
                  action.sourceSide, action.sourceIndex, action.targetSide, action.targetIndex,
                  action.effectValue);
    // The list is complete before the first action is added, so what one target receives cannot
    // alter who else is hit.
    const EffectTargets targets = ResolveEffectTargets(step);
    for (const auto [side, index] : targets)
        step.Add(CreateEffectDerivedAction(step, side, index));
    // An empty list has two meanings, and the mode tells them apart: None is meant to have no
    // targets, while any other mode has failed to find one.
    if (!targets.empty()) return;
    if (action.targetingMode == TargetingMode::None) return ApplyEffectNoTarget(step);
    step.log.Info("[ActionQueue] ExecuteEffect: No valid targets for {0}", action.effectType);
}

} // namespace tessivar
