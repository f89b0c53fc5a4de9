#pragma once

#include <array>
#include <cstdint>

namespace tessivar {

inline constexpr int SideCount = 2;
inline constexpr int BoardCols = 4;
inline constexpr int BoardRows = 3;
inline constexpr int CellCount = BoardCols * BoardRows;

constexpr bool IsSide(int side) {
    return side == 0 || side == 1;
}

constexpr bool IsCellIndex(int index) {
    return index >= 0 && index < CellCount;
}

constexpr int OtherSide(int side) {
    return 1 - side;
}

// The bits of BoardCell::flags.
struct CellFlags {
    static constexpr std::uint8_t Stealthed = 1;
    static constexpr std::uint8_t JustSummoned = 2;
    static constexpr std::uint8_t GrantedTaunt = 4;
    static constexpr std::uint8_t GrantedCharge = 8;
};

// One cell of a board, in the eight bytes in which it is replicated. An empty cell is all zero.
struct BoardCell {
    std::uint16_t unitType = 0;
    std::uint8_t owner = 0;
    std::uint8_t hp = 0;
    std::uint8_t atk = 0;
    std::uint8_t flags = 0;
    std::uint8_t maxHp = 0;
    std::uint8_t spare = 0;

    // A fallen unit keeps its type until the cell is cleared, but no longer occupies it.
    constexpr bool IsOccupied() const { return unitType != 0 && hp != 0; }
    constexpr bool HasFlag(std::uint8_t flag) const { return (flags & flag) != 0; }

    bool operator==(const BoardCell&) const = default;
};
static_assert(sizeof(BoardCell) == 8);

// One side's board; a cell's index is row * BoardCols + column.
using BoardCells = std::array<BoardCell, CellCount>;

} // namespace tessivar
