/*
 * Fakes for the views that an action queue drives; they draw nothing and record what they are
 * asked to do. The visualizer notes each action's type and counts as playing until a fixed time
 * has passed on the runtime's clock, so whoever waits for it gets on only as that clock moves. The
 * board view hands out one recording unit view per cell and keeps its auto-sync flag and a count
 * of syncs for tests to read.
 */
#pragma once

#include "actionqueue/BattleViews.h"
#include "actionqueue/BoardCell.h"
#include "actionqueue/GameAction.h"
#include "content/cards/UnitDef.h"
#include "platform/runtime/Runtime.h"

#include <string>
#include <vector>

namespace tessivar {

// Every animation takes `seconds`.
struct FakeVisualizer : Component, IActionVisualizer {
    explicit FakeVisualizer(double animationSeconds) : seconds(animationSeconds) {}

    void Visualize(const GameAction& action) override {
        shown.push_back(action.type);
        // A later action restarts the wait rather than adding to it: with `seconds` at 0.5,
        // actions at 1.0 and 1.2 end at 1.7, not at 2.0.
        endsAt = Time::Now() + seconds;
    }
    bool IsPlaying() const override { return Time::Now() < endsAt; }
    void ClearSpellCache() override { ++cacheClears; }
    void SetLocalSide(int) override {}

    double seconds;
    double endsAt = 0;
    std::vector<GameActionType> shown;
    int cacheClears = 0;
};

struct FakeUnitView final : IUnitView {
    void ShowUnit(const UnitDef& def, UnitStats shown) override {
        calls.push_back(Format("show #{0} {1}/{2}", def.unitType, shown.attack, shown.hp));
    }
    void UpdateStats(UnitStats shown, bool) override {
        calls.push_back(Format("stats {0}/{1}", shown.attack, shown.hp));
    }
    void ForceHide() override { calls.emplace_back("hide"); }

    std::vector<std::string> calls;
};

struct FakeBoardView : Component, IBoardView {
    explicit FakeBoardView(BoardSide boardSide) : side(boardSide) {}

    BoardSide GetBoardSide() const override { return side; }
    std::string GetBoardName() const override { return EnumName(side); }
    void DisableAutoSync() override { autoSync = false; }
    void EnableAutoSync() override { autoSync = true; }
    void SyncAll() override { ++syncs; }
    // `at` throws std::out_of_range for an index outside the board's cells. The view stays owned
    // by this board.
    IUnitView* GetUnitViewByDataIndex(int dataIndex) override { return &units.at(dataIndex); }

    BoardSide side;
    bool autoSync = true;
    int syncs = 0;
    std::array<FakeUnitView, CellCount> units;
};

} // namespace tessivar
