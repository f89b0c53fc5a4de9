#pragma once

#include "battle/views/playback/Playback.h"

// The routines that show summons, spells and changes to a unit. The action outlives its routine.
namespace tessivar {

Routine VisualizeSpawnVisual(Playback& playback, const GameAction& action);
Routine VisualizeEffect(Playback& playback, const GameAction& action);
Routine VisualizePatternFX(Playback& playback, const GameAction& action);
Routine VisualizeAreaFX(Playback& playback, const GameAction& action);

// These take the action's target, which is alive.
Routine VisualizeApplyBuff(Playback& playback, const GameAction& action, UnitView& unit);
Routine VisualizeSilence(Playback& playback, const GameAction& action, UnitView& unit);
Routine VisualizeBounce(Playback& playback, const GameAction& action, UnitView& unit);
Routine VisualizeTransform(Playback& playback, const GameAction& action, UnitView& unit);
Routine VisualizeGrantKeyword(Playback& playback, const GameAction& action, UnitView& unit);

} // namespace tessivar
