#pragma once

#include "actionqueue/BoardCell.h"
#include "content/effects/EffectTypes.h"

#include <bitset>

namespace tessivar {

// A set of one side's cells, by index.
using CellSet = std::bitset<CellCount>;

// The cells that a pattern covers around an origin; none for an origin off the board.
CellSet PatternCells(int origin, PatternId pattern);

// One of the cells, each equally likely; -1 when there is none.
int PickRandomCell(CellSet cells);

} // namespace tessivar
