#pragma once

#include "actionqueue/resolve/ActionStep.h"

#include <vector>

namespace tessivar {

// In order of resolution; random hits may name one target several times.
using EffectTargets = std::vector<EffectTarget>;

// Where the effect lands on the board as it stands. An effect without targeting lands once, on NoTarget.
// Stealth hides a unit only from the player's selection, which the match has checked by now.
EffectTargets ResolveTargets(const ActionStep& step, const Caster& caster, const CardEffectEntry& effect);

// Whether the selection names a cell, or the enemy base for an effect that may be aimed at it.
bool HasSelectedTarget(const Caster& caster, const CardEffectEntry& effect);

} // namespace tessivar
