/*
 * Gives battle screen tests a running match, seen from the side named by the test parameter, and
 * short ways to question it. Taps and widget lookups go through pilot, while match reaches the
 * rules state and both peers, so a test can act on one and check the other.
 */
#pragma once

#include <gmock/gmock.h>

#include "battle/hud/LocalBattle.h"
#include "battle/views/board/BoardWorldCellView.h"
#include "battle/views/board/BoardWorldView.h"
#include "battle/views/input/BattleStateManager.h"
#include "support/hud/HudMatch.h"
#include "support/net/PracticeCards.h"

namespace tessivar {

using namespace practice;
using testing::ElementsAre;
using testing::IsEmpty;

// The screen of the peer that runs the rules (0) and of the one that follows them (1).
struct HudTest : testing::TestWithParam<int> {
    explicit HudTest(MatchSetup setup = TwoPeers(), HudMatch::ScreenChange change = {})
        : hud(std::move(setup), GetParam(), {1280, 720}, std::move(change)) {}

    // The cells of a board that invite a tap.
    static std::vector<int> Lit(BoardSide side) {
        // Cells are collected in ascending data index, so a test can compare the list with
        // ElementsAre.
        std::vector<int> cells;
        for (int cell = 0; cell < CellCount; ++cell)
            if (LocalBattle::Board(side)->GetCellByDataIndex(cell)->beckons) cells.push_back(cell);
        return cells;
    }
    static const SelectionContext& Selection() { return LocalBattle::Input().Selection(); }

    int CardsShown(std::string_view hand) const {
        int count = 0;
        for (int slot = 0; slot < MaxHandSize; ++slot)
            count += pilot.Find(Format("{0}/HandCard_{1}", hand, slot)) != nullptr;
        return count;
    }
    // Reads the rules state, which the screen may not have caught up with yet.
    int Hp(int side, int cell) const { return match.State().board[side][cell].hp; }
    bool Shows(std::string_view name, std::string_view text = {}) const { return pilot.Find(name, text); }
    // Shows looks once; this keeps looking until the widget appears or the wait runs out.
    bool Awaits(std::string_view name, std::string_view text = {}) {
        return pilot.WaitUntil([&] { return Shows(name, text); });
    }

    // Must stay first: the members below are initialized from it.
    HudMatch hud;
    TestMatch& match = hud.match;
    Pilot& pilot = hud.pilot;
    const int me = hud.side;
    const int foe = hud.enemy;
};

} // namespace tessivar
