#pragma once

#include "actionqueue/resolve/EffectTargets.h"

namespace tessivar {

// Turns effects into the actions that carry them out. Nothing here changes the match: every decision,
// such as whether a hit is lethal, is taken against the board as it stands when the action is created.

// Adds the effect's actions for its targets, in their order.
void GenerateEffectActions(ActionStep& step, const Caster& caster, const CardEffectEntry& effect,
                           const EffectTargets& targets);
// The same, cast by the action being executed.
void GenerateEffectActions(ActionStep& step, const CardEffectEntry& effect, const EffectTargets& targets);

// Adds the marker that shows a damaging area or pattern, in the colour of the card's element.
void TryAddPatternFXAction(ActionStep& step, const CardEffectEntry& effect, int casterSide, int originCell,
                           CardId card);

// The marker around the origin, then the actions when there are targets.
void GenerateEffectWithPatternFX(ActionStep& step, const Caster& caster, const CardEffectEntry& effect,
                                 const EffectTargets& targets, int fxOriginCell, CardId card);
// With the caster's card, and a pattern around the caster for All and Self, else around the selection.
void GenerateEffectWithPatternFX(ActionStep& step, const Caster& caster, const CardEffectEntry& effect,
                                 const EffectTargets& targets);

// Resolves the targets and, if there are any, adds the marker and the actions. Answers how many there were.
std::size_t ApplyEffect(ActionStep& step, const Caster& caster, const CardEffectEntry& effect);

// Nothing when the effect cannot act on that target.
std::optional<GameAction> CreateEffectAction(const ActionStep& step, const Caster& caster,
                                             const CardEffectEntry& effect, EffectTarget target);

// For one of the four search effects. A search never finds copies of the card that caused it.
GameAction CreateSearchAction(int sourceSide, const CardEffectEntry& effect, int sourceCardId);

} // namespace tessivar
