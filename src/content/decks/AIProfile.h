#pragma once

namespace tessivar {

// The computer opponent's play style. Basic means that none was chosen, and the battle derives one.
enum class AIStrategyType {
    Basic = 0,
    Aggro = 1,
    Midrange = 2,
    Control = 3,
    Ramp = 4,
    Buff = 5,
    Engine = 6,
    HighValue = 7,
    Flexible = 8,
    Combo = 9,
};

enum class AIDifficulty { Easy = 0, Normal = 1, Hard = 2 };

} // namespace tessivar
