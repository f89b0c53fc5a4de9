/*
 * Works out which cells and bases an effect lands on. A filter is first turned into a Reach, one
 * set of cells per side plus a flag per base; a pattern then cuts the cell sets down, and
 * ListTargets flattens the rest into an ordered list. ResolveTargets picks the route by targeting
 * mode, from the player's selection, the caster's cell, a random pick or the whole filter. Nothing
 * is stored between calls, so the same question may be answered differently once the board has
 * changed.
 */
#include "actionqueue/resolve/EffectTargets.h"

#include "actionqueue/resolve/SummonPlacement.h"
#include "platform/runtime/Random.h"

#include <algorithm>

namespace tessivar {
namespace {

// What a filter admits on the caster's side and on the other.
struct Reach {
    // Bit i stands for cell i, so a pattern can be applied with a plain bitwise and.
    CellSet own{};
    CellSet enemy{};
    bool ownBase = false;
    bool enemyBase = false;
};

Reach ReachOf(const ActionStep& step, int casterSide, TargetFilter filter) {
    const int enemySide = OtherSide(casterSide);
    const auto units = [&](int side) { return step.match.GetOccupiedCells(side); };
    // Inverting an empty set turns on every bit, which admits occupied and empty cells alike.
    const CellSet everyCell = ~CellSet{};

    switch (filter) {
    case TargetFilter::AllyUnit: return {.own = units(casterSide)};
    case TargetFilter::EnemyUnit: return {.enemy = units(enemySide)};
    case TargetFilter::AnyUnit: return {.own = units(casterSide), .enemy = units(enemySide)};
    case TargetFilter::EnemyUnitOrBase: return {.enemy = units(enemySide), .enemyBase = true};
    case TargetFilter::AllyEmpty: return {.own = FreeCells(step, casterSide)};
    case TargetFilter::EnemyEmpty: return {.enemy = FreeCells(step, enemySide)};
    case TargetFilter::AllyCell: return {.own = everyCell};
    case TargetFilter::EnemyCell: return {.enemy = everyCell};
    case TargetFilter::AnyCell: return {.own = everyCell, .enemy = everyCell};
    case TargetFilter::AllyBase: return {.ownBase = true};
    case TargetFilter::EnemyBase: return {.enemyBase = true};
    // A filter not listed above admits nothing, so its effect finds no target.
    default: return {};
    }
}

// By ascending cell, the caster's before the enemy's, and the bases last.
EffectTargets ListTargets(int casterSide, const Reach& reach) {
    const int enemySide = OtherSide(casterSide);
    EffectTargets targets;
    // The two flags add 0 or 1 each, which makes the reserved size exact.
    targets.reserve(reach.own.count() + reach.enemy.count() + reach.ownBase + reach.enemyBase);
    for (int index = 0; index < CellCount; ++index) {
        // With own cells 1 and 4 and enemy cell 1, the order is own 1, enemy 1, own 4: the sides
        // alternate within a cell instead of following one another.
        if (reach.own[index]) targets.push_back({casterSide, index});
        if (reach.enemy[index]) targets.push_back({enemySide, index});
    }
    // In a target, index -1 stands for the base of that side.
    if (reach.ownBase) targets.push_back({casterSide, -1});
    if (reach.enemyBase) targets.push_back({enemySide, -1});
    return targets;
}

// Any other filter, EnemyUnitOrBase and the empty-cell filters included, yields no targets under a
// pattern.
bool WorksUnderPattern(TargetFilter filter) {
    using enum TargetFilter;
    return filter == AllyUnit || filter == EnemyUnit || filter == AnyUnit || filter == AllyCell ||
           filter == EnemyCell || filter == AnyCell;
}

// A selection marks the base with GameAction::SelectedBase, not with the -1 used in targets, so
// ResolveTargets has to translate it.
bool IsAimedAtEnemyBase(const Caster& caster, const CardEffectEntry& effect) {
    return effect.targetFilter == TargetFilter::EnemyUnitOrBase &&
           caster.selected == EffectTarget{OtherSide(caster.side), GameAction::SelectedBase};
}

} // namespace

EffectTargets GetAllTargets(const ActionStep& step, int casterSide, TargetFilter filter) {
    return ListTargets(casterSide, ReachOf(step, casterSide, filter));
}

// The filter, not the side of the origin, decides which boards the pattern lies on.
EffectTargets GetPatternTargets(const ActionStep& step, int casterSide, int originIndex, TargetFilter filter,
                                PatternId pattern) {
    const Reach reach = WorksUnderPattern(filter) ? ReachOf(step, casterSide, filter) : Reach{};
    const CellSet area = PatternCells(originIndex, pattern);
    // The base flags are left out here and so stay false, which keeps bases out of the result.
    EffectTargets targets = ListTargets(casterSide, {.own = reach.own & area, .enemy = reach.enemy & area});
    step.log.Info("[ActionQueue] GetPatternTargets: origin={0} pattern={1} filter={2} → {3} targets",
                  originIndex, pattern, filter, targets.size());
    return targets;
}

std::optional<EffectTarget> GetRandomTarget(const ActionStep& step, int casterSide, TargetFilter filter) {
    const EffectTargets candidates = GetAllTargets(step, casterSide, filter);
    if (candidates.empty()) return std::nullopt;
    return Random::Shared().Pick(candidates);
}

// Only damage strikes more than once; each hit picks anew among all candidates.
static EffectTargets GetRandomTargets(const ActionStep& step, int casterSide, const CardEffectEntry& effect) {
    // A value2 of 3 gives three picks; 0 or less still gives one. The board does not change
    // between picks, so either every hit finds a target or none does.
    const int hits = effect.type == EffectType::Damage ? std::max(1, effect.value2) : 1;
    EffectTargets targets;
    for (int hit = 0; hit < hits; ++hit)
        if (const auto target = GetRandomTarget(step, casterSide, effect.targetFilter))
            targets.push_back(*target);
    if (hits > 1) step.log.Info("[ActionQueue] ResolveTargets: Random ×{0} → {1} hits", hits, targets.size());
    return targets;
}

bool HasSelectedTarget(const Caster& caster, const CardEffectEntry& effect) {
    return (IsSide(caster.selected.side) && IsCellIndex(caster.selected.index)) ||
           IsAimedAtEnemyBase(caster, effect);
}

EffectTargets ResolveTargets(const ActionStep& step, const Caster& caster, const CardEffectEntry& effect) {
    const bool hasPattern = effect.pattern != PatternId::Single;
    const auto around = [&](int origin) {
        return GetPatternTargets(step, caster.side, origin, effect.targetFilter, effect.pattern);
    };

    switch (effect.targetingMode) {
    // One NoTarget entry makes the effect land once; an empty list would mean that it does not
    // happen.
    case TargetingMode::None: return {NoTarget};
    case TargetingMode::Select:
        // Without this check a missing selection would go on as a pattern origin or as a target.
        if (!HasSelectedTarget(caster, effect)) return {};
        if (hasPattern) return around(caster.selected.index);
        return {IsAimedAtEnemyBase(caster, effect) ? EffectTarget{caster.selected.side, -1}
                                                   : caster.selected};
    case TargetingMode::Random: return GetRandomTargets(step, caster.side, effect);
    case TargetingMode::All:
        // A caster without a cell has no centre for the pattern, so All falls back to everything
        // the filter admits. Self in the same position yields nothing.
        if (hasPattern && caster.cell >= 0) return around(caster.cell);
        return GetAllTargets(step, caster.side, effect.targetFilter);
    case TargetingMode::Self:
        if (caster.cell < 0) return {};
        if (hasPattern) return around(caster.cell);
        // The filter is not consulted here: the caster is the target whatever the filter says.
        return {EffectTarget{caster.side, caster.cell}};
    default: return {};
    }
}

} // namespace tessivar
