#pragma once

#include "content/effects/EffectList.h"
#include "content/executor/EffectResult.h"

#include <functional>
#include <span>
#include <string>

namespace tessivar {

// The cells that an effect may be aimed at or would affect, from nothing but a test of occupancy.
// Results go into a list of the caller's, so that it can be reused.
class TargetResolver {
public:
    using Occupancy = std::function<bool(int side, int cell)>;

    static bool RequiresSelection(TargetingMode mode) { return mode == TargetingMode::Select; }
    static bool RequiresSelection(const CardEffectEntry& effect) { return effect.RequiresSelection(); }
    static bool AnyRequiresSelection(EffectSpan effects);
    static TargetFilter GetFirstSelectionFilter(EffectSpan effects);

    // Replaces the list with what a player may pick, cell by cell and the caster's side first.
    static void GetSelectableCells(TargetFilter filter, int casterSide, int cellCount,
                                   const Occupancy& isOccupied, TargetPositions& resultList);
    static bool HasSelectableTargets(TargetFilter filter, int casterSide, int cellCount,
                                     const Occupancy& isOccupied);

    // Replaces the list with what the effect would affect. A pattern is marked in `patternMask`, which a
    // caller may pass to save an allocation; one shorter than the board is replaced by a mask of its own.
    static void ResolveTargets(const CardEffectEntry& effect, int casterSide, int selectedCell,
                               int selectedSide, int cols, int rows, const Occupancy& isOccupied,
                               TargetPositions& resultList, std::span<bool> patternMask = {});

    // These three append to the list.
    static void ResolveAllTargets(TargetFilter filter, int casterSide, int cellCount,
                                  const Occupancy& isOccupied, TargetPositions& resultList);
    static void ResolveRandomTarget(TargetFilter filter, int casterSide, int cellCount,
                                    const Occupancy& isOccupied, TargetPositions& resultList);
    // Marks the pattern in `mask` and adds its cells, as far as the mask reaches.
    static void AddPatternTargets(int targetSide, int originIndex, PatternId pattern, int cols, int rows,
                                  const Occupancy& isOccupied, TargetPositions& resultList,
                                  std::span<bool> mask, bool unitOnly);

    static int DetermineTargetSide(TargetFilter filter, int casterSide, int selectedSide);
    // EnemyUnitOrBase is none of these three.
    static bool IsUnitFilter(TargetFilter filter);
    static bool IsAllyFilter(TargetFilter filter);
    static bool IsEnemyFilter(TargetFilter filter);

    static std::string GetFilterDisplayName(TargetFilter filter);
    static std::string GetModeDisplayName(TargetingMode mode);
};

} // namespace tessivar
