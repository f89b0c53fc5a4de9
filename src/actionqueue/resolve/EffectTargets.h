#pragma once

#include "actionqueue/resolve/ActionStep.h"

#include <optional>
#include <vector>

namespace tessivar {

// In order of resolution; random hits may name one target several times.
using EffectTargets = std::vector<EffectTarget>;

// Where the effect lands on the board as it stands. An effect without targeting lands once, on NoTarget.
// Stealth hides a unit only from the player's selection, which the match has checked by now.
EffectTargets ResolveTargets(const ActionStep& step, const Caster& caster, const CardEffectEntry& effect);

// Every target the filter admits, by ascending cell, the caster's before the enemy's, and the bases last.
EffectTargets GetAllTargets(const ActionStep& step, int casterSide, TargetFilter filter);
// The targets of the filter inside the pattern around the origin; a pattern never reaches a base.
EffectTargets GetPatternTargets(const ActionStep& step, int casterSide, int originIndex, TargetFilter filter,
                                PatternId pattern);
// One of GetAllTargets at random, or nothing when it is empty.
std::optional<EffectTarget> GetRandomTarget(const ActionStep& step, int casterSide, TargetFilter filter);

// Whether the selection names a cell, or the enemy base for an effect that may be aimed at it.
bool HasSelectedTarget(const Caster& caster, const CardEffectEntry& effect);

} // namespace tessivar
