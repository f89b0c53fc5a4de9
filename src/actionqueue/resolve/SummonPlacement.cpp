/*
 * Chooses cells for summons before the units arrive and turns each choice into a summon action. A
 * cell is free when no unit stands on it, no waiting action in step.pending claims it and nothing
 * derived from the current action claims it. The functions for single units return their action
 * and leave queueing to the caller, while the token functions add theirs to the step themselves.
 * No result is kept between calls: the free cells are worked out afresh each time, so summons made
 * one after another must be added before the next search.
 */
#include "actionqueue/resolve/SummonPlacement.h"

#include <algorithm>

namespace tessivar {
namespace {

// The cell on its source side that the action is going to fill, or -1.
int CellClaimedBy(const GameAction& action) {
    // A played card keeps its hand position in sourceIndex, so its cell comes from summonIndex; a
    // summon has its cell in sourceIndex itself.
    switch (action.type) {
    case GameActionType::PlayCard: return action.summonIndex;
    case GameActionType::SummonUnit: return action.sourceIndex;
    case GameActionType::Effect:
        return action.effectType == EffectType::SummonFromDeck ||
                       action.effectType == EffectType::SummonFromDiscard
                   ? action.targetIndex
                   : -1;
    default: return -1;
    }
}

int FindCellNearCaster(const ActionStep& step, const Caster& caster) {
    // The index test has to come first, because a caster cell off the board cannot be looked up in
    // the set.
    if (IsCellIndex(caster.cell) && FreeCells(step, caster.side)[caster.cell]) return caster.cell;
    const CellSet claimed = ClaimedCells(step, caster.side);
    const int neighbour = step.match.FindRandomEmptyAdjacentCell(caster.side, caster.cell, claimed);
    return neighbour >= 0 ? neighbour : step.match.FindRandomEmptyCell(caster.side, claimed);
}

void PlaceTokensNearCaster(ActionStep& step, const Caster& caster, int unitType, int count) {
    for (int token = 1; token <= count; ++token) {
        // Searched again for each token, because the summon just added has to count as a claim.
        const int cell = FindCellNearCaster(step, caster);
        // Tokens already added stay when the side fills up: with room for two out of three, tokens
        // 1 and 2 are summoned and token 3 gives the warning.
        if (cell < 0)
            return step.log.Warning("[ActionQueue] SummonToken: no empty cell for token {0}/{1}", token,
                                    count);
        step.Add(GameAction::Summon(caster.side, cell, unitType));
        step.log.Info("[ActionQueue] SummonToken: type={0} at ({1},{2}) [{3}/{4}]", unitType, caster.side,
                      cell, token, count);
    }
}

void PlaceTokensOnTargets(ActionStep& step, int side, int unitType, int count, const EffectTargets& targets) {
    // As a set, a target listed twice counts once; bases and cells of the other side drop out.
    CellSet area;
    for (const EffectTarget target : targets)
        if (target.side == side && IsCellIndex(target.index)) area.set(target.index);

    for (int token = 1; token <= count; ++token) {
        // With targets {2, 3}, both free, and a count of 3, two tokens are placed and the third
        // round returns without a log line.
        const int cell = PickRandomCell(area & FreeCells(step, side));
        if (cell < 0) return;
        step.Add(GameAction::Summon(side, cell, unitType));
        step.log.Info("[ActionQueue] SummonToken(pattern): type={0} at ({1},{2}) [{3}/{4}]", unitType, side,
                      cell, token, count);
    }
}

} // namespace

CellSet CellsClaimedBy(std::span<const GameAction> actions, int side) {
    CellSet claimed;
    // Cell numbers repeat on both sides, so the source side must match too. The -1 of an action
    // that claims nothing is stopped before it reaches the set.
    for (const GameAction& action : actions)
        if (const int cell = CellClaimedBy(action); action.sourceSide == side && IsCellIndex(cell))
            claimed.set(cell);
    return claimed;
}

CellSet ClaimedCells(const ActionStep& step, int side) {
    return CellsClaimedBy(step.pending.All(), side) | CellsClaimedBy(step.action.derivedActions, side);
}

CellSet FreeCells(const ActionStep& step, int side) {
    return ~(step.match.GetOccupiedCells(side) | ClaimedCells(step, side));
}

CellSet GetAdjacentEmptyCells(const ActionStep& step, int side, int originCell,
                              SummonAdjacent neighbourhood) {
    // The column keeps the neighbours above and below the origin, the row those beside it. A
    // neighbourhood without a case gives an empty set.
    const CellSet neighbours = PatternCells(originCell, PatternId::Adjacent4) & FreeCells(step, side);
    switch (neighbourhood) {
    case SummonAdjacent::Adjacent4: return neighbours;
    case SummonAdjacent::Adjacent2V: return neighbours & PatternCells(originCell, PatternId::Column);
    case SummonAdjacent::Adjacent2H: return neighbours & PatternCells(originCell, PatternId::Row);
    default: return {};
    }
}

std::optional<GameAction> CreateSummonAction(const ActionStep& step, int unitType, EffectTarget target) {
    // Unlike the copy and random variants, this one never looks for another cell: a taken target
    // gives no summon.
    if (!IsCellIndex(target.index) || !FreeCells(step, target.side)[target.index]) return std::nullopt;
    return GameAction::Summon(target.side, target.index, unitType);
}

std::optional<GameAction> CreateSummonCopyAction(const ActionStep& step, int side, EffectTarget original) {
    const BoardCell unit = step.match.GetCell(original.side, original.index);
    // No cell is drawn for an empty original. Only the unit type goes into the new action, not the
    // original's current stats.
    const int cell = unit.IsOccupied() ? PickRandomCell(FreeCells(step, side)) : -1;
    if (cell < 0) return std::nullopt;
    step.log.Info("[ActionQueue] SummonCopy: copying unitType={0} from ({1},{2}) -> ({3},{4})", unit.unitType,
                  original.side, original.index, side, cell);
    return GameAction::Summon(side, cell, unit.unitType);
}

std::optional<GameAction> CreateSummonRandomAction(const ActionStep& step, int side,
                                                   const CardSearchFilter& filter) {
    const int unitType = step.match.GetRandomUnitType(filter);
    // The type is settled before the cell, so a filter that matches nothing is reported as such
    // even on a full side.
    if (unitType <= 0) {
        step.log.Warning("[ActionQueue] SummonRandom: no matching unit found");
        return std::nullopt;
    }
    const int cell = PickRandomCell(FreeCells(step, side));
    if (cell < 0) {
        step.log.Warning("[ActionQueue] SummonRandom: no empty cell");
        return std::nullopt;
    }
    step.log.Info("[ActionQueue] SummonRandom: unitType={0} -> ({1},{2})", unitType, side, cell);
    return GameAction::Summon(side, cell, unitType);
}

void CreateSummonTokenActions(ActionStep& step, const Caster& caster, const CardEffectEntry& effect,
                              const EffectTargets& targets) {
    // value is the token type and value2 the number of tokens; a value2 of 0 or less still gives
    // one token.
    const int count = std::max(1, effect.value2);
    if (effect.value <= 0)
        step.log.Warning("[ActionQueue] SummonToken: invalid tokenType=0");
    else if (effect.targetingMode == TargetingMode::None)
        PlaceTokensNearCaster(step, caster, effect.value, count);
    else
        PlaceTokensOnTargets(step, caster.side, effect.value, count, targets);
}

void CreateSummonTokenActions(ActionStep& step, const CardEffectEntry& effect) {
    // Works on a copy, so the caller's effect keeps its targeting mode. With None the targets are
    // not read, and the empty list is enough.
    CardEffectEntry untargeted = effect;
    untargeted.targetingMode = TargetingMode::None;
    CreateSummonTokenActions(step, Caster::Of(step.action), untargeted, {});
}

} // namespace tessivar
