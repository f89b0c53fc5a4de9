#pragma once

#include "actionqueue/resolve/ActionStep.h"

namespace tessivar {

// Fixes every hit and the counterattack from the board as it stands; they land later, one by one.
void ExecuteAttack(ActionStep& step);
// The base takes its damage at once and deals one point back to a unit that attacked it.
void ExecuteAttackBase(ActionStep& step);

void ExecuteTakeDamage(ActionStep& step);
void ExecuteTakeHeal(ActionStep& step);

// A unit dies in three stages. It falls, to 0 hit points, and from then on counts as gone and its cell as
// free; its Death fires what reacts to it and discards its card; CellClear removes the remains.
void ExecuteDeath(ActionStep& step);
void ExecuteCellClear(ActionStep& step);

} // namespace tessivar
