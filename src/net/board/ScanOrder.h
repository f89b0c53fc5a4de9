#pragma once

#include <array>

#include "actionqueue/BoardCell.h"

// The board's geometry, and the front-to-back orders in which automatic combat walks it. Side 0's front is
// its last column and row, side 1's its first.
namespace tessivar {

constexpr int ToRow(int index) {
    return index / BoardCols;
}

constexpr int ToCol(int index) {
    return index % BoardCols;
}

constexpr int ToIndex(int row, int col) {
    return row * BoardCols + col;
}

constexpr int FrontCol(int side) {
    return side == 0 ? BoardCols - 1 : 0;
}

constexpr int FrontRow(int side) {
    return side == 0 ? BoardRows - 1 : 0;
}

// The step away from the front, along a row or a column.
constexpr int StepFromFront(int side) {
    return side == 0 ? -1 : 1;
}

// Along a row the step is the same as along a column.
constexpr int StepFromFrontCol(int side) {
    return StepFromFront(side);
}

constexpr std::array<int, BoardCols> EnumerateRowFrontToBack(int side, int row) {
    std::array<int, BoardCols> cells{};
    for (int i = 0; i < BoardCols; ++i)
        cells[i] = ToIndex(row, FrontCol(side) + i * StepFromFrontCol(side));
    return cells;
}

constexpr std::array<int, BoardRows> EnumerateColumnFrontToBack(int side, int col) {
    std::array<int, BoardRows> cells{};
    for (int i = 0; i < BoardRows; ++i)
        cells[i] = ToIndex(FrontRow(side) + i * StepFromFront(side), col);
    return cells;
}

} // namespace tessivar
