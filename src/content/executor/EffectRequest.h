#pragma once

#include "content/effects/CardEffectEntry.h"

#include <string>

namespace tessivar {

// An effect waiting in an EffectQueueSystem, with who cast it and what it is aimed at (-1: nothing yet).
struct EffectRequest {
    CardEffectEntry effect{};
    Cards::EffectSource source = Cards::EffectSource::Card;
    int sourceId = 0; // the card's identifier, or the unit's type
    int casterSide = 0;
    int casterCell = -1;
    int targetCell = -1;
    int targetSide = -1;

    static EffectRequest FromCard(const CardEffectEntry& effect, int cardId, int casterSide,
                                  int targetCell = -1, int targetSide = -1);
    // Aimed at the unit itself when the effect's targeting is Self.
    static EffectRequest FromUnit(const CardEffectEntry& effect, int unitType, int side, int cell);
    static EffectRequest FromUnit(const CardEffectEntry& effect, int unitType, int side, int cell,
                                  int targetCell, int targetSide);
    static EffectRequest FromTrigger(const CardEffectEntry& effect, int unitType, int side, int cell);

    EffectRequest WithTarget(int cell, int side) const;
    bool HasTarget() const { return targetCell >= 0; }
    bool NeedsTargetSelection() const { return effect.RequiresSelection() && !HasTarget(); }
    bool CanExecuteImmediately() const { return !NeedsTargetSelection(); }

    std::string ToString() const;
};

} // namespace tessivar
