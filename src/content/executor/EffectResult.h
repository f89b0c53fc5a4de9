#pragma once

#include <vector>

namespace tessivar {

// A cell of one side's board, or that side's base.
struct TargetPosition {
    static constexpr int BaseCell = -1;

    int side = 0;
    int cell = 0;

    bool IsBase() const { return cell < 0; }
    bool operator==(const TargetPosition&) const = default;
};

using TargetPositions = std::vector<TargetPosition>;

// What one effect, or several added up, did to the game.
struct EffectResult {
    static EffectResult Empty() { return {}; }

    bool executed = false; // the condition held, even if there was then nothing to do
    int targetsHit = 0;
    int totalDamage = 0; // in full, even beyond the target's hit points
    int totalHeal = 0;   // hit points actually restored
    int unitsKilled = 0;
    int unitsBuffed = 0;
    int cardsDrawn = 0;
    int cardsSearched = 0; // stays 0: CardEffectExecutor runs no searches
    TargetPositions targets{};
    TargetPositions killedPositions{};
    TargetPositions damagedPositions{};
    TargetPositions healedPositions{};

    void Reset() { *this = {}; }
    // Adds an outcome to this total; one that was not executed adds nothing.
    void Add(const EffectResult& outcome);
};

} // namespace tessivar
