/*
 * Keeps the speed-mode switch in the saved preferences, where a stored 1 alone counts as on.
 */
#include "content/decks/SpeedModeConfig.h"

#include "platform/runtime/Preferences.h"

#include <algorithm>

namespace tessivar {

bool SpeedModeConfig::IsEnabled() {
    return Preferences::Current().GetInt(PrefKey) == 1;
}

void SpeedModeConfig::SetEnabled(bool enabled) {
    auto& preferences = Preferences::Current();
    preferences.SetInt(PrefKey, enabled ? 1 : 0);
    preferences.Save();
}

float SpeedModeConfig::GetTurnDuration(int turnCount) {
    // Counts below 1 are taken as turn 1: 7 seconds then, 8 on turn 2, and 30 from turn 24 on.
    const auto turnsBefore = static_cast<float>(std::max(turnCount, 1) - 1);
    return std::min(BaseTurnDuration + TurnDurationGrowth * turnsBefore, MaxTurnDuration);
}

} // namespace tessivar
