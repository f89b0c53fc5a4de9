/*
 * Runs effect records one after another against an IGameContext and sums up what they did.
 * ExecuteCard and ExecuteTriggerEffects pick the valid records of one trigger and pass each to
 * ExecuteEffect, which tests the condition, resolves the targets and lets an EffectApplier change
 * the game. ExecuteCard also keeps each outcome in the shared ExecutorState, where the conditions
 * on the previous effect read it. That state also holds one reused candidate list, so target
 * resolution must not be nested. Sides are 0 and 1, as the opponent is found with 1 - casterSide.
 */
#include "content/executor/CardEffectExecutor.h"

#include "content/cards/CardDef.h"
#include "content/effects/PatternResolver.h"
#include "content/executor/EffectApplier.h"
#include "content/executor/TargetResolver.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Services.h"

#include <algorithm>
#include <array>

namespace tessivar {
namespace {

using Game = CardEffectExecutor::IGameContext;

// Scratch data kept between calls and reached through the current Services.
struct ExecutorState {
    ExecutorState() { candidates.reserve(16); }

    EffectResult previous;
    TargetPositions candidates; // reused by every resolution
};

ExecutorState& State() {
    return Services::Current().State<ExecutorState>();
}

EffectResult WithoutContext() {
    Log::Error("[CardEffectExecutor] Context is null");
    return EffectResult::Empty();
}

void FindSelectable(TargetFilter filter, int casterSide, const Game& game, TargetPositions& found) {
    const auto isOccupied = [&game](int side, int cell) { return game.IsOccupied(side, cell); };
    TargetResolver::GetSelectableCells(filter, casterSide, game.CellCount(), isOccupied, found);
}

// The list holds until the next call.
const TargetPositions& Candidates(TargetFilter filter, int casterSide, const Game& game) {
    // The reference points into the shared state, so a caller that needs the list for longer must
    // copy it.
    auto& found = State().candidates;
    found.clear();
    if (filter == TargetFilter::EnemyUnitOrBase) {
        FindSelectable(TargetFilter::EnemyUnit, casterSide, game, found);
        // The base joins the units as one more candidate, marked by BaseCell instead of a board
        // index, so a random pick can land on it.
        found.push_back({1 - casterSide, TargetPosition::BaseCell});
    } else if (TargetResolver::IsUnitFilter(filter) || filter == TargetFilter::AllyEmpty ||
               filter == TargetFilter::EnemyEmpty) {
        FindSelectable(filter, casterSide, game, found);
    }
    // Filters with no branch above, such as AllyCell or AllyBase, give an empty list.
    return found;
}

// Only the unit filters and the one-sided cell filters heed a pattern, and the filter decides its side.
TargetPositions PatternTargets(const CardEffectEntry& effect, int casterSide, int origin, const Game& game) {
    const auto filter = effect.targetFilter;
    if (!TargetResolver::IsUnitFilter(filter) && filter != TargetFilter::AllyCell &&
        filter != TargetFilter::EnemyCell)
        return Candidates(filter, casterSide, game);

    // Room for 16 cells; the erase below drops higher indices before they could be read from the
    // mask.
    std::array<bool, 16> mask{};
    PatternResolver::FillMask(origin, effect.pattern, game.BoardCols(), game.BoardRows(), mask);
    TargetPositions targets;
    // The mask knows no side, so it keeps the same cell numbers on whichever side the filter
    // yields. On a board of 4 columns and 3 rows, Plus at origin 5 keeps cells 1, 4, 5, 6 and 9.
    FindSelectable(filter, casterSide, game, targets);
    std::erase_if(targets, [&](TargetPosition at) { return at.cell >= std::ssize(mask) || !mask[at.cell]; });
    return targets;
}

// Picks may repeat.
TargetPositions RandomTargets(const CardEffectEntry& effect, int casterSide, const Game& game) {
    const auto& candidates = Candidates(effect.targetFilter, casterSide, game);
    // There must be something to pick from before Pick is called below.
    if (candidates.empty()) return {};
    // Damage alone reads value2 as a number of hits, with at least one. With value2 = 3 and two
    // enemies, the picks may be A, A, B, which hits A twice.
    TargetPositions picks(effect.type == EffectType::Damage ? std::max(effect.value2, 1) : 1);
    std::ranges::generate(picks, [&] { return Random::Shared().Pick(candidates); });
    return picks;
}

TargetPositions ResolveTargets(const CardEffectEntry& effect, int casterSide, TargetPosition selected,
                               const Game& game) {
    const bool spreads = selected.cell >= 0 && effect.pattern != PatternId::Single;
    switch (effect.targetingMode) {
    case TargetingMode::Select:
        // A selected base lies beyond the board and gives no target here; EffectApplier::Damage
        // recognises it from the selected cell.
        if (selected.cell < 0 || selected.cell >= game.CellCount()) return {};
        // A single selection is taken as it stands, without consulting targetFilter, so the caller
        // must pass a cell the effect may have.
        return spreads ? PatternTargets(effect, casterSide, selected.cell, game) : TargetPositions{selected};
    case TargetingMode::Random: return RandomTargets(effect, casterSide, game);
    case TargetingMode::All:
        // With a selected cell and a wider pattern, All means all within the pattern around that
        // cell; otherwise it means every candidate on the board.
        if (spreads) return PatternTargets(effect, casterSide, selected.cell, game);
        return Candidates(effect.targetFilter, casterSide, game);
    // The caster's cell arrives as the selected cell, as ExecuteTriggerEffects passes it; the
    // selected side is ignored.
    case TargetingMode::Self:
        if (selected.cell < 0) return {};
        return {TargetPosition{casterSide, selected.cell}};
    default: return {};
    }
}

auto ValidEffectsOn(EffectSpan effects, EffectTrigger trigger) {
    // The trigger is captured by value because the filter may still be called after this function
    // has returned.
    return FilteredEffects(effects, [trigger](const CardEffectEntry& effect) {
        return effect.IsValid() && effect.trigger == trigger;
    });
}

} // namespace

EffectResult CardEffectExecutor::ExecuteCard(const CardDef& def, int casterSide, int selectedCell,
                                             int selectedSide, IGameContext* context, bool log) {
    if (!context) return WithoutContext();
    const SwitchedLog lines(log, "[CardEffectExecutor] ");
    if (def.effects.empty()) {
        lines.Warning("Card {0} has no effects", def.name);
        return EffectResult::Empty();
    }
    lines.Info("Executing {0} with {1} effect(s)", def.name, def.effects.size());

    auto& previous = State().previous;
    // Keeps the last card's outcome from satisfying an IfPrevious condition on this card's first
    // effect.
    previous.Reset();
    EffectResult total;
    for (const auto& effect : ValidEffectsOn(def.effects, EffectTrigger::OnPlay)) {
        // The assignment happens after the effect has run, so its condition still sees the one
        // before. If the first effect kills a unit, a second with IfPreviousKilled runs; if the
        // second is skipped, its empty result becomes the previous one for the third.
        previous = ExecuteEffect(effect, casterSide, selectedCell, selectedSide, context, log);
        total.Add(previous);
    }
    lines.Info("Completed {0}: damage={1}, heal={2}, killed={3}", def.name, total.totalDamage,
               total.totalHeal, total.unitsKilled);
    return total;
}

EffectResult CardEffectExecutor::ExecuteEffect(const CardEffectEntry& effect, int casterSide,
                                               int selectedCell, int selectedSide, IGameContext* context,
                                               bool log, int casterCell) {
    if (!context) return WithoutContext();
    const SwitchedLog lines(log, "[Effect] ");
    // Tested before targets are resolved, so a skipped effect makes no random picks.
    if (!EvaluateCondition(effect.condition, effect.conditionValue, casterSide, *context)) {
        lines.Info("{0} skipped - condition {1} not met", effect.type, effect.condition);
        return EffectResult::Empty();
    }
    lines.Info("{0} mode={1} filter={2}", effect.type, effect.targetingMode, effect.targetFilter);

    // Executed means only that the condition passed; it stays true when no target was found. All
    // targets are fixed here, before the first change to the game.
    EffectResult result{.executed = true,
                        .targets =
                            ResolveTargets(effect, casterSide, {selectedSide, selectedCell}, *context)};
    // The applier writes into result, which is therefore complete only after Apply has returned.
    EffectApplier(*context, {casterSide, casterCell, selectedCell, lines}, result).Apply(effect);
    return result;
}

EffectResult CardEffectExecutor::ExecuteTriggerEffects(EffectSpan effects, EffectTrigger trigger,
                                                       int unitSide, int unitCellIndex, IGameContext* context,
                                                       bool log) {
    EffectResult total;
    // The unit's cell is passed twice: as the selection, for Self and for patterns, and as the
    // caster's cell, around which tokens are placed. These outcomes are not stored as the previous
    // effect.
    for (const auto& effect : ValidEffectsOn(effects, trigger))
        total.Add(ExecuteEffect(effect, unitSide, unitCellIndex, unitSide, context, log, unitCellIndex));
    return total;
}

bool CardEffectExecutor::HasTrigger(EffectSpan effects, EffectTrigger trigger) {
    // Conditions are not tested, so true does not promise that an effect will run.
    return !ValidEffectsOn(effects, trigger).empty();
}

bool CardEffectExecutor::EvaluateCondition(EffectCondition condition, int conditionValue, int casterSide,
                                           const IGameContext& context) {
    using enum EffectCondition;
    switch (condition) {
    case IfPreviousKilled: return State().previous.unitsKilled > 0;
    case IfPreviousDamaged: return State().previous.totalDamage > 0;
    case IfPreviousHealed: return State().previous.totalHeal > 0;
    case IfUnitCountLessThan: return context.GetUnitCount(casterSide) < conditionValue;
    // Together with the case above it splits all counts without a gap: for a value of 3, two units
    // pass the first test and three pass this one.
    case IfUnitCountGreaterThan: return context.GetUnitCount(casterSide) >= conditionValue;
    case IfEnemyUnitCountLessThan: return context.GetUnitCount(1 - casterSide) < conditionValue;
    case IfEnemyUnitCountGreaterThan: return context.GetUnitCount(1 - casterSide) >= conditionValue;
    case IfHandCountLessThan: return context.GetHandCount(casterSide) < conditionValue;
    case IfHandCountGreaterThan: return context.GetHandCount(casterSide) >= conditionValue;
    case IfHandEmpty: return context.GetHandCount(casterSide) == 0;
    case IfBaseHpLess: return context.GetBaseHp(casterSide) < conditionValue;
    case IfBaseHpMore: return context.GetBaseHp(casterSide) >= conditionValue;
    // Every evaluation rolls anew, so asking twice can give two answers. A value of 0 never
    // passes.
    case IfRandomChance: return Random::Shared().Range(0, 100) < conditionValue;
    default: return true;
    }
}

} // namespace tessivar
