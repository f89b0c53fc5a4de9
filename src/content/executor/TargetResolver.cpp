/*
 * Works out which positions a player may pick for an effect and which ones the effect then
 * reaches. Both questions look the filter up in one table of rules, and AppendCandidates turns a
 * rule into positions. ResolveTargets chooses by targeting mode between a pattern around the
 * selected cell, all candidates, a random one or the caster itself. Nothing is kept between calls;
 * the board is known only by its size and the occupancy test.
 */
#include "content/executor/TargetResolver.h"

#include "content/effects/PatternResolver.h"
#include "content/text/Loc.h"
#include "platform/runtime/Random.h"

#include <algorithm>
#include <memory>

namespace tessivar {
namespace {

// Units and EmptyCells depend on occupancy, Cells takes both kinds, and Base stands for a position
// outside the cells.
enum class Reach { Nothing, Units, EmptyCells, Cells, Base };

struct FilterRule {
    TargetFilter filter;
    Reach reach = Reach::Nothing;
    bool own = false;
    bool enemy = false;
    std::string_view displayKey{};
};

// The two flags are own side and enemy side, seen from the caster. A filter without a row reaches
// nothing and is displayed by its enum name.
constexpr FilterRule FilterRules[] = {
    {TargetFilter::None, Reach::Nothing, false, false, "target.none"},
    {TargetFilter::AllyUnit, Reach::Units, true, false, "target.ally_unit"},
    {TargetFilter::EnemyUnit, Reach::Units, false, true, "target.enemy_unit"},
    {TargetFilter::AnyUnit, Reach::Units, true, true, "target.any_unit"},
    {TargetFilter::AllyEmpty, Reach::EmptyCells, true, false, "target.ally_empty"},
    {TargetFilter::EnemyEmpty, Reach::EmptyCells, false, true, "target.enemy_empty"},
    {TargetFilter::AllyCell, Reach::Cells, true, false, "target.ally_cell"},
    {TargetFilter::EnemyCell, Reach::Cells, false, true, "target.enemy_cell"},
    {TargetFilter::AnyCell, Reach::Cells, true, true, "target.any_cell"},
    {TargetFilter::AllyBase, Reach::Base, true, false, "target.ally_base"},
    {TargetFilter::EnemyBase, Reach::Base, false, true, "target.enemy_base"},
};

FilterRule RuleOf(TargetFilter filter) {
    const auto* rule = std::ranges::find(FilterRules, filter, &FilterRule::filter);
    return rule == std::end(FilterRules) ? FilterRule{filter} : *rule;
}

void AppendCandidates(const FilterRule& rule, int casterSide, int cellCount,
                      const TargetResolver::Occupancy& isOccupied, TargetPositions& list) {
    const int enemySide = 1 - casterSide;
    // A base rule names exactly one side, so testing `own` is enough, and cells and occupancy play
    // no part.
    if (rule.reach == Reach::Base)
        return list.push_back({rule.own ? casterSide : enemySide, TargetPosition::BaseCell});

    const auto allows = [&](int side, int cell) {
        // One comparison serves two kinds: Units wants occupied to be true, EmptyCells wants it
        // false. Nothing would pass like EmptyCells, but its rules have neither side set, so the
        // loop adds no cell for it.
        return rule.reach == Reach::Cells || isOccupied(side, cell) == (rule.reach == Reach::Units);
    };
    // With both sides allowed and caster side 1, the order is (1,0), (0,0), (1,1), (0,1) and so
    // on.
    for (int cell = 0; cell < cellCount; ++cell) {
        if (rule.own && allows(casterSide, cell)) list.push_back({casterSide, cell});
        if (rule.enemy && allows(enemySide, cell)) list.push_back({enemySide, cell});
    }
}

} // namespace

bool TargetResolver::AnyRequiresSelection(EffectSpan effects) {
    return std::ranges::any_of(effects, &CardEffectEntry::RequiresSelection);
}

// Only the first effect that needs a pick counts; None means that no effect does.
TargetFilter TargetResolver::GetFirstSelectionFilter(EffectSpan effects) {
    const auto first = std::ranges::find_if(effects, &CardEffectEntry::RequiresSelection);
    return first == effects.end() ? TargetFilter::None : first->targetFilter;
}

void TargetResolver::GetSelectableCells(TargetFilter filter, int casterSide, int cellCount,
                                        const Occupancy& isOccupied, TargetPositions& resultList) {
    resultList.clear();
    AppendCandidates(RuleOf(filter), casterSide, cellCount, isOccupied, resultList);
}

bool TargetResolver::HasSelectableTargets(TargetFilter filter, int casterSide, int cellCount,
                                          const Occupancy& isOccupied) {
    // None needs no target and so counts as satisfied, although its candidate list would be empty.
    // For Cells, occupancy cannot rule anything out, so no list is built.
    if (filter == TargetFilter::None || RuleOf(filter).reach == Reach::Cells) return true;
    TargetPositions selectable;
    GetSelectableCells(filter, casterSide, cellCount, isOccupied, selectable);
    return !selectable.empty();
}

void TargetResolver::ResolveTargets(const CardEffectEntry& effect, int casterSide, int selectedCell,
                                    int selectedSide, int cols, int rows, const Occupancy& isOccupied,
                                    TargetPositions& resultList, std::span<bool> patternMask) {
    resultList.clear();
    const auto filter = effect.targetFilter;
    const auto mode = effect.targetingMode;
    // Clamped at zero because the count is cast to an unsigned size below, where a negative one
    // would become huge. On a 4 by 2 board the count is 8, so cells 0 to 7 are on the board and 8
    // is not.
    const int cellCount = std::max(cols * rows, 0);
    const bool onBoard = selectedCell >= 0 && selectedCell < cellCount;
    // All spreads a pattern only around a selected cell on the board; without one it falls back to
    // every candidate of the filter. Select without such a cell matches no branch and leaves the
    // list empty.
    const bool spreads = mode == TargetingMode::All && effect.pattern != PatternId::Single;

    if (onBoard && (mode == TargetingMode::Select || spreads)) {
        // Declared outside the inner block because patternMask may point into it until
        // AddPatternTargets returns. The span is a copy, so the caller's own stays as it was.
        std::unique_ptr<bool[]> ownMask;
        if (std::ssize(patternMask) < cellCount) {
            ownMask = std::make_unique<bool[]>(static_cast<std::size_t>(cellCount));
            patternMask = {ownMask.get(), static_cast<std::size_t>(cellCount)};
        }
        AddPatternTargets(DetermineTargetSide(filter, casterSide, selectedSide), selectedCell, effect.pattern,
                          cols, rows, isOccupied, resultList, patternMask, IsUnitFilter(filter));
    } else if (mode == TargetingMode::All)
        ResolveAllTargets(filter, casterSide, cols * rows, isOccupied, resultList);
    else if (mode == TargetingMode::Random)
        ResolveRandomTarget(filter, casterSide, cols * rows, isOccupied, resultList);
    else if (mode == TargetingMode::Self)
        resultList.push_back({casterSide, selectedCell});
}

void TargetResolver::ResolveAllTargets(TargetFilter filter, int casterSide, int cellCount,
                                       const Occupancy& isOccupied, TargetPositions& resultList) {
    const auto rule = RuleOf(filter);
    // Filters for empty cells or for cells in general add nothing in this mode.
    if (rule.reach == Reach::Units || rule.reach == Reach::Base)
        AppendCandidates(rule, casterSide, cellCount, isOccupied, resultList);
}

void TargetResolver::ResolveRandomTarget(TargetFilter filter, int casterSide, int cellCount,
                                         const Occupancy& isOccupied, TargetPositions& resultList) {
    if (!IsUnitFilter(filter)) return;
    // Candidates need a list of their own: GetSelectableCells clears the one it is given, while
    // this method must append. The pick is skipped when no unit qualifies, so the result may stay
    // empty.
    TargetPositions units;
    GetSelectableCells(filter, casterSide, cellCount, isOccupied, units);
    if (!units.empty()) resultList.push_back(Random::Shared().Pick(units));
}

void TargetResolver::AddPatternTargets(int targetSide, int originIndex, PatternId pattern, int cols, int rows,
                                       const Occupancy& isOccupied, TargetPositions& resultList,
                                       std::span<bool> mask, bool unitOnly) {
    PatternResolver::FillMask(originIndex, pattern, cols, rows, mask);
    // Indexing a span is not bounds-checked, so the loop stops at the shorter of board and mask: 8
    // cells with a mask of 6 are read from 0 to 5.
    const auto reach = std::min(cols * rows, static_cast<int>(mask.size()));
    for (int cell = 0; cell < reach; ++cell)
        if (mask[cell] && (!unitOnly || isOccupied(targetSide, cell)))
            resultList.push_back({targetSide, cell});
}

// The selected side matters only for filters that allow both sides. With caster side 1, EnemyUnit
// gives 0 whatever was selected, and a filter that allows neither side falls to the caster's.
int TargetResolver::DetermineTargetSide(TargetFilter filter, int casterSide, int selectedSide) {
    const auto rule = RuleOf(filter);
    if (rule.own && rule.enemy) return selectedSide;
    return rule.enemy ? 1 - casterSide : casterSide;
}

bool TargetResolver::IsUnitFilter(TargetFilter filter) {
    return RuleOf(filter).reach == Reach::Units;
}

// Holds for units, cells and bases alike, as long as the filter excludes the enemy side; AnyUnit
// and AnyCell are therefore neither ally nor enemy filters.
bool TargetResolver::IsAllyFilter(TargetFilter filter) {
    const auto rule = RuleOf(filter);
    return rule.own && !rule.enemy;
}

bool TargetResolver::IsEnemyFilter(TargetFilter filter) {
    const auto rule = RuleOf(filter);
    return rule.enemy && !rule.own;
}

std::string TargetResolver::GetFilterDisplayName(TargetFilter filter) {
    const auto key = RuleOf(filter).displayKey;
    // The key is empty only for a filter that has no row in the table.
    return key.empty() ? EnumName(filter) : Loc::Get(key);
}

std::string TargetResolver::GetModeDisplayName(TargetingMode mode) {
    switch (mode) {
    case TargetingMode::None: return Loc::Get("targeting.none");
    case TargetingMode::Select: return Loc::Get("targeting.select");
    case TargetingMode::Random: return Loc::Get("targeting.random");
    case TargetingMode::All: return Loc::Get("targeting.all");
    case TargetingMode::Self: return Loc::Get("targeting.self");
    }
    // Reached by a value outside the cases above, each of which returns.
    return EnumName(mode);
}

} // namespace tessivar
