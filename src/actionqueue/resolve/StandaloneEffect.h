#pragma once

#include "actionqueue/resolve/EffectTargets.h"

namespace tessivar {

// An Effect action that is not a pile search: one effect on its own, without pattern or condition. It
// knows fewer effect types than a card does.
void ExecuteEffect(ActionStep& step);

// Where the action's effect lands. Having no pattern, a selection is its one cell and Self the caster's
// own; a cell off the board is no target. Nothing for an effect without targeting, which applies once.
EffectTargets ResolveEffectTargets(const ActionStep& step);

} // namespace tessivar
