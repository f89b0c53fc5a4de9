#pragma once

#include "actionqueue/BattleViews.h"
#include "actionqueue/ViewRef.h"
#include "platform/runtime/Routine.h"

namespace tessivar {

// Waits until the visualizer's animation has ended, for at most `limit` seconds; it may then play on.
inline Routine AwaitVisualization(ViewRef<IActionVisualizer> visualizer, float limit) {
    return WaitUntil([visualizer] { return !visualizer || !visualizer->IsPlaying(); }, limit);
}

} // namespace tessivar
