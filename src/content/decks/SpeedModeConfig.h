#pragma once

#include <string_view>

namespace tessivar {

// The switch and the rules of speed mode. A battle reads its match context, never the switch.
struct SpeedModeConfig {
    static constexpr float BaseTurnDuration = 7.f;
    static constexpr float TurnDurationGrowth = 1.f;
    static constexpr float MaxTurnDuration = 30.f;
    static constexpr int DeckSize = 20;
    static constexpr int NormalDeckSize = 30;
    static constexpr float AnimationSpeedMultiplier = 0.35f;
    static constexpr float ActionDelayMultiplier = 0.2f;
    static constexpr bool AutoAttackEnabled = true;
    static constexpr std::string_view PrefKey = "SpeedMode_Enabled";

    static bool IsEnabled();
    static void SetEnabled(bool enabled);

    // Seconds for a turn, counted from 1.
    static float GetTurnDuration(int turnCount);
    static constexpr int GetDeckSize(bool isSpeedMode) { return isSpeedMode ? DeckSize : NormalDeckSize; }
};

} // namespace tessivar
