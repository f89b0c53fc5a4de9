#pragma once

#include "battle/views/playback/Playback.h"

// The routines that show blows, wounds and deaths. The action outlives its routine.
namespace tessivar {

Routine VisualizeAttack(Playback& playback, const GameAction& action);
Routine VisualizeAttackBase(Playback& playback, const GameAction& action);
Routine VisualizeTakeDamage(Playback& playback, const GameAction& action);
Routine VisualizeTakeHeal(Playback& playback, const GameAction& action);
Routine VisualizeDeath(Playback& playback, const GameAction& action);

} // namespace tessivar
