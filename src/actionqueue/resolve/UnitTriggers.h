#pragma once

#include "actionqueue/resolve/ActionStep.h"

namespace tessivar {

// Units' reactions. They apply whatever their conditions, and a silenced unit keeps them.

// Applies the unit's effects that have the trigger, in their order.
void FireTrigger(ActionStep& step, UnitOnBoard unit, EffectTrigger trigger);

// The same for every living unit of the side, by ascending cell.
void FireSideTriggers(ActionStep& step, int side, EffectTrigger trigger, int exceptCell = -1);

// The reactions of a unit's allies, and then those of its enemies.
void ProcessReactiveDeathTriggers(ActionStep& step, int deadSide, int deadIndex);
void ProcessReactiveSummonTriggers(ActionStep& step, int summonedSide, int summonedIndex);

// The active side's units react first.
void ExecuteTurnStart(ActionStep& step);
void ExecuteTurnEnd(ActionStep& step);

} // namespace tessivar
