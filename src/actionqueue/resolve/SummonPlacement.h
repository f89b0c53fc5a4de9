#pragma once

#include "actionqueue/resolve/EffectTargets.h"

namespace tessivar {

// A summon chooses its cell when it is created and arrives only later, so a cell counts as taken from the
// moment a summon is on its way to it.
CellSet CellsClaimedBy(std::span<const GameAction> actions, int side);
CellSet ClaimedCells(const ActionStep& step, int side);

// Neither occupied nor claimed.
CellSet FreeCells(const ActionStep& step, int side);

// The free cells in the named neighbourhood of the origin.
CellSet GetAdjacentEmptyCells(const ActionStep& step, int side, int originCell, SummonAdjacent neighbourhood);

// These answer nothing when there is no unit to summon or no room for it. Copies and random units land
// on a random free cell of `side`.
std::optional<GameAction> CreateSummonAction(const ActionStep& step, int unitType, EffectTarget target);
std::optional<GameAction> CreateSummonCopyAction(const ActionStep& step, int side, EffectTarget original);
std::optional<GameAction> CreateSummonRandomAction(const ActionStep& step, int side,
                                                   const CardSearchFilter& filter);

// Tokens go to random free cells among the targets on the caster's side. Without targeting they go to the
// caster's own cell, else next to it, else anywhere.
void CreateSummonTokenActions(ActionStep& step, const Caster& caster, const CardEffectEntry& effect,
                              const EffectTargets& targets);
// Around the cell of the action being executed, as without targeting.
void CreateSummonTokenActions(ActionStep& step, const CardEffectEntry& effect);

} // namespace tessivar
