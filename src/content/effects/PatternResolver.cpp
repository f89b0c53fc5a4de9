/*
 * Turns an origin cell and a PatternId into the set of board cells the pattern reaches. Covers
 * alone defines each shape, as a test on the distance from the origin; ForEachCell runs that test
 * over the whole board, and FillMask records the hits as flags. The counting functions go through
 * FillMask too, so a count cannot disagree with the mask. A new pattern needs a case in Covers and
 * in the display names, and a look at IncludesOrigin.
 */
#include "content/effects/PatternResolver.h"

#include "content/text/Loc.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace tessivar {

namespace {

// Whether a pattern reaches the cell that lies dx columns to the right of its origin and dy rows below.
bool Covers(PatternId pattern, int dx, int dy) {
    using enum PatternId;
    // The origin is settled first, so the cases below describe only the other cells. Without this,
    // AllExceptOrigin would return true for its own origin.
    if (dx == 0 && dy == 0) return PatternResolver::IncludesOrigin(pattern);

    // Rows are numbered downwards, so the cell above has dy -1.
    const bool up = dx == 0 && dy == -1;
    const bool down = dx == 0 && dy == 1;
    const bool left = dx == -1 && dy == 0;
    const bool right = dx == 1 && dy == 0;
    const bool orthogonal = up || down || left || right;
    const bool diagonal = std::abs(dx) == 1 && std::abs(dy) == 1;

    switch (pattern) {
    case LineH3: return left || right;
    case LineV3: return up || down;
    case Plus:
    case Adjacent4: return orthogonal;
    case X:
    case Diagonal4: return diagonal;
    case L_UR: return up || right;
    case L_UL: return up || left;
    case L_DR: return down || right;
    case L_DL: return down || left;
    // The origin is the top left corner: on a board of 4 columns and 3 rows, origin 5 covers 5, 6,
    // 9 and 10.
    case Square2x2: return down || right || (dx == 1 && dy == 1);
    case Square3x3: return orthogonal || diagonal;
    case Row: return dy == 0;
    case Column: return dx == 0;
    case All:
    case AllExceptOrigin: return true;
    case Single: break;
    }
    // A number outside the enumeration also ends here and, as IncludesOrigin accepts it, acts like
    // Single.
    return false;
}

// Calls `visit` with the index of each cell of the pattern, in ascending order.
template <typename Visit>
void ForEachCell(int origin, PatternId pattern, int cols, int rows, Visit visit) {
    // This also stops a board with no columns before the modulo below would divide by zero.
    if (origin < 0 || origin >= cols * rows) return;
    const int originX = origin % cols;
    const int originY = origin / cols;
    // Comparing coordinates instead of indices keeps shapes from wrapping: with 4 columns, LineH3
    // at cell 4 marks 4 and 5, not 3.
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x)
            if (Covers(pattern, x - originX, y - originY)) visit(y * cols + x);
}

} // namespace

void PatternResolver::FillMask(int originIndex, PatternId pattern, int cols, int rows, std::span<bool> mask) {
    std::ranges::fill(mask, false);
    ForEachCell(originIndex, pattern, cols, rows, [&](int cell) {
        // A mask shorter than the board loses the cells beyond its end.
        if (cell < std::ssize(mask)) mask[cell] = true;
    });
}

int PatternResolver::GetAffectedCount(int originIndex, PatternId pattern, int cols, int rows) {
    const auto cells = static_cast<std::size_t>(std::max(0, cols * rows));
    // A plain bool array, because std::vector<bool> packs its bits and cannot be viewed as a span
    // of bool.
    const auto mask = std::make_unique<bool[]>(cells);
    FillMask(originIndex, pattern, cols, rows, {mask.get(), cells});
    return static_cast<int>(std::count(mask.get(), mask.get() + cells, true));
}

// The size is the side of a square board, not its number of cells: 3 means 9 cells.
int PatternResolver::GetAffectedCount(int originIndex, PatternId pattern, int boardSize) {
    return GetAffectedCount(originIndex, pattern, boardSize, boardSize);
}

bool PatternResolver::IncludesOrigin(PatternId pattern) {
    using enum PatternId;
    return pattern != Adjacent4 && pattern != Diagonal4 && pattern != AllExceptOrigin;
}

std::string PatternResolver::GetPatternDisplayName(PatternId pattern) {
    using enum PatternId;
    switch (pattern) {
    case Single: return Loc::Get("pattern.single");
    case LineH3: return Loc::Get("pattern.line_h3");
    case LineV3: return Loc::Get("pattern.line_v3");
    case Plus: return Loc::Get("pattern.plus");
    case X: return Loc::Get("pattern.x");
    case L_UR: return "L (↑→)";
    case L_UL: return "L (↑←)";
    case L_DR: return "L (↓→)";
    case L_DL: return "L (↓←)";
    case Square2x2: return "2×2";
    case Square3x3: return "3×3";
    case Row: return Loc::Get("pattern.row");
    case Column: return Loc::Get("pattern.column");
    case Adjacent4: return Loc::Get("pattern.adjacent4");
    case Diagonal4: return Loc::Get("pattern.diagonal4");
    case All: return Loc::Get("pattern.all");
    case AllExceptOrigin: return Loc::Get("pattern.all_except");
    }
    return std::to_string(static_cast<int>(pattern));
}

} // namespace tessivar
