#pragma once

#include "actionqueue/resolve/EffectTargets.h"

namespace tessivar {

// An Effect action that is not a pile search: one effect on its own, without pattern or condition. It
// knows fewer effect types than a card does.
void ExecuteEffect(ActionStep& step);

// Where the action's effect lands. Having no pattern, a selection is its one cell and Self the caster's
// own; a cell off the board is no target. Nothing for an effect without targeting, which applies once.
EffectTargets ResolveEffectTargets(const ActionStep& step);
// The action that carries the effect to one target; none for a type that a stand-alone effect does not
// know (with a warning), for damage to a base, and for a summon onto a taken cell.
std::optional<GameAction> CreateEffectDerivedAction(const ActionStep& step, int targetSide, int targetIndex);
// An effect without targeting: a draw, a base's damage or heal, or energy, which changes at once.
void ApplyEffectNoTarget(ActionStep& step);

} // namespace tessivar
