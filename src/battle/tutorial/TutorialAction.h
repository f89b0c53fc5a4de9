#pragma once

namespace tessivar {

// What a step of the tutorial may allow the player, as flags.
enum class TutorialAction : int {
    None = 0,
    PlayCard = 1,
    Attack = 2,
    AttackBase = 4,
    EndTurn = 8,
    SelectUnit = 16,
    SelectCard = 32,
    All = -1
};

constexpr TutorialAction operator|(TutorialAction a, TutorialAction b) {
    return static_cast<TutorialAction>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool Overlap(TutorialAction a, TutorialAction b) {
    return (static_cast<int>(a) & static_cast<int>(b)) != 0;
}

} // namespace tessivar
