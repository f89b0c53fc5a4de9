/*
 * Turns patterns into cell sets and draws random cells from such sets.
 */
#include "actionqueue/CellSet.h"

#include "content/effects/PatternResolver.h"
#include "platform/runtime/Random.h"

namespace tessivar {

CellSet PatternCells(int origin, PatternId pattern) {
    std::array<bool, CellCount> mask{};
    PatternResolver::FillMask(origin, pattern, BoardCols, BoardRows, mask);
    CellSet cells;
    for (int index = 0; index < CellCount; ++index)
        cells[index] = mask[index];
    return cells;
}

int PickRandomCell(CellSet cells) {
    // The draw says how many set cells to pass over: with cells 2, 5 and 9, a draw of 1 returns 5.
    int toSkip = Random::Shared().Range(0, static_cast<int>(cells.count()));
    for (int index = 0; index < CellCount; ++index)
        if (cells[index] && toSkip-- == 0) return index;
    return -1;
}

} // namespace tessivar
