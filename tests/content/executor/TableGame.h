/*
 * An in-memory game for the executor and queue tests, implementing the interface through which
 * effects read and change a match. Board, base, energy and hand live in plain public arrays
 * indexed by side, so a test can set them and read them back directly. Effects that would need
 * real unit rules are just written to a string of calls. Chance is replaced by fixed choices,
 * which keeps results repeatable.
 */
#pragma once

#include "content/executor/CardEffectExecutor.h"
#include "platform/runtime/Format.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace tessivar {

// Two plain 4 x 3 boards. Every unit type has 4 hit points, and a "random" cell is the first that fits.
struct TableGame : CardEffectExecutor::IGameContext {
    // Differs from the 100 that Put uses, so a randomly summoned unit can be told from one placed
    // by a test.
    static constexpr int RandomUnitType = 77;

    // Takes attack before hit points, while SetCell takes hit points first; swapping them compiles
    // without complaint.
    void Put(int side, int cell, std::uint8_t atk = 2, std::uint8_t hp = 4) {
        SetCell(side, cell, 100, static_cast<std::uint8_t>(side), hp, atk);
    }
    // Lists cells in ascending order. Type 0 finds the empty ones, which the summoning and
    // counting methods below rely on.
    std::vector<int> CellsOf(int side, int unitType) const {
        std::vector<int> cells;
        for (int cell = 0; cell < CellCount(); ++cell)
            if (GetUnitType(side, cell) == unitType) cells.push_back(cell);
        return cells;
    }

    int CellCount() const override { return 12; }
    int BoardCols() const override { return 4; }
    int BoardRows() const override { return 3; }
    bool IsOccupied(int side, int cell) const override { return GetUnitType(side, cell) != 0; }
    void SetCell(int side, int cell, std::uint16_t unitType, std::uint8_t owner, std::uint8_t hp,
                 std::uint8_t atk) override {
        // Access through at() throws for a side or cell off the board, -1 included, so a wrong
        // index fails the test instead of touching other memory.
        boards.at(side).at(cell) = {unitType, owner, hp, atk};
    }
    Cell GetCell(int side, int cell) const override { return boards.at(side).at(cell); }
    void ClearCell(int side, int cell) override { boards.at(side).at(cell) = {}; }
    int GetBaseHp(int side) const override { return baseHp.at(side); }
    void SetBaseHp(int side, int hp) override { baseHp.at(side) = hp; }
    // Lies above the starting 20, which leaves room to see a heal before it is capped.
    int GetMaxBaseHp(int) const override { return 24; }
    int GetEnergy(int side) const override { return energy.at(side); }
    void SetEnergy(int side, int value) override { energy.at(side) = value; }
    int GetEnergyCap(int) const override { return 5; }
    int DrawCards(int side, int count) override {
        // A hand holds 10 cards: with 3 in hand, asking for 8 draws 7, and the return value tells
        // the caller so.
        const int drawn = std::min(count, 10 - hand.at(side));
        hand.at(side) += drawn;
        return drawn;
    }
    void SummonUnit(int side, int cell, int unitType) override {
        // Put goes first because it checks the indexes and sets owner and numbers; the line after
        // it replaces the type 100 it wrote.
        Put(side, cell);
        boards[side][cell].unitType = static_cast<std::uint16_t>(unitType);
    }
    int GetUnitMaxHp(int) const override { return 4; }
    int GetUnitCount(int side) const override {
        return CellCount() - static_cast<int>(CellsOf(side, 0).size());
    }
    int GetHandCount(int side) const override { return hand.at(side); }
    // This and the other recording methods leave the board alone. The texts are joined without a
    // separator, so a second call shows up as a longer string.
    void SilenceUnit(int side, int cell) override { calls += Format("silence {0},{1}", side, cell); }
    void BounceUnit(int side, int cell) override { calls += Format("bounce {0},{1}", side, cell); }
    void TransformUnit(int side, int cell, int type) override {
        calls += Format("{0},{1} to {2}", side, cell, type);
    }
    int FindRandomEmptyCell(int side) override {
        // -1 tells the caller that the side is full.
        return CellsOf(side, 0).empty() ? -1 : CellsOf(side, 0).front();
    }
    int FindRandomEmptyAdjacentCell(int side, int origin) override {
        for (const int cell : CellsOf(side, 0))
            if (std::abs(cell / 4 - origin / 4) + std::abs(cell % 4 - origin % 4) == 1) return cell;
        return -1;
    }
    int GetRandomUnitType(const CardSearchFilter&) override { return RandomUnitType; }
    int GetUnitType(int side, int cell) const override { return GetCell(side, cell).unitType; }
    void GrantKeyword(int side, int cell, int id) override {
        calls += Format("{0},{1} gains {2}", side, cell, id);
    }
    // Would lower a unit with 6 hit points to 4, so the caller has to leave such a unit out.
    void FullHeal(int side, int cell) override { boards.at(side).at(cell).hp = 4; }

    // Type 0 marks an empty cell, so a new game starts with empty boards, and assigning {} to a
    // game restores that.
    std::array<std::array<Cell, 12>, 2> boards{};
    std::array<int, 2> baseHp{20, 20}, energy{3, 3}, hand{3, 3};
    std::string calls;
};

} // namespace tessivar
