/*
 * Checks the queries that the resolving code puts to the match, and the helpers that derive
 * actions from a step built by hand. Cells are read as values: a changed cell counts only after
 * SetCell, and from then on the unit queries follow it. The random cell searches answer -1 when
 * there is no candidate. The last test runs no queue at all and reads the actions that the helpers
 * append to the executing action.
 */
#include "ResolutionCase.h"
#include "actionqueue/resolve/EffectActions.h"
#include "actionqueue/resolve/SummonPlacement.h"

#include <gmock/gmock.h>

#include <set>

namespace tessivar {
namespace {

using Context = IActionQueueContext;
using enum EffectTrigger;

TEST(QueueContext, ReadsCellsAsCopiesAndEmptyOffTheBoard) {
    QueueBattle battle({{0, 2, 3, 5},
                        {1, 0, 1, 1, {On(OnTurnEnd, Does(EffectType::Heal, 1))}},
                        {0, 7, 1, 1, {On(OnTurnEnd, Does(EffectType::Heal, 1))}}});
    const Context& match = battle.match;
    // The two indices just outside the board, whose cells run from 0 to 11.
    for (const int index : {-1, 12}) {
        const BoardCell off = match.GetCell(0, index);
        EXPECT_FALSE(Context::IsCellOccupied(off));
        EXPECT_EQ(Context::GetCellHp(off) + Context::GetCellAtk(off) + Context::GetCellUnitType(off), 0);
    }

    const BoardCell unit = match.GetCell(0, 2);
    EXPECT_EQ(std::tuple(Context::GetCellAtk(unit), Context::GetCellHp(unit), Context::GetCellUnitType(unit)),
              std::tuple(3, 5, 1));
    // 9 damage against 5 hit points stops at 0 rather than going negative. The result counts as
    // unoccupied but still carries its unit type, so the type alone does not tell whether a unit
    // is alive.
    const BoardCell fallen = Context::CreateCellWithDamage(unit, 9);
    EXPECT_EQ(Context::GetCellHp(fallen), 0);
    EXPECT_FALSE(Context::IsCellOccupied(fallen));
    EXPECT_EQ(Context::GetCellUnitType(fallen), 1);
    EXPECT_TRUE(match.IsCellOccupied(0, 2)) << "the board changes only when the cell is set";

    const auto cellsOf = [](const std::vector<UnitOnBoard>& units) {
        std::vector<std::pair<int, int>> cells;
        for (const UnitOnBoard unit : units)
            cells.emplace_back(unit.side, unit.cellIndex);
        return cells;
    };
    using Cells = std::vector<std::pair<int, int>>;
    // Units come back side by side, not in the order they were placed: 1:0 was placed before 0:7.
    EXPECT_EQ(cellsOf(match.GetUnitsWithTrigger(OnTurnEnd)), (Cells{{0, 7}, {1, 0}}));
    // Takes the unit's only hit point. With the cell written back it drops out of the trigger
    // query and of the count, which leaves 0:2 as the one unit on side 0.
    battle.match.SetCell(0, 7, Context::CreateCellWithDamage(match.GetCell(0, 7), 1));
    EXPECT_EQ(cellsOf(match.GetUnitsWithTrigger(OnTurnEnd)), (Cells{{1, 0}}));
    EXPECT_EQ(match.CountUnitsOnSide(0), 1);

    EXPECT_TRUE(Context::GetUnitTriggerEffects(0, OnTurnEnd).empty());
    EXPECT_TRUE(Context::GetCardEffects(0).empty());
}

TEST(QueueContext, FindsRandomEmptyCellsAmongTheRightCandidates) {
    QueueBattle battle;
    std::vector<Placed> full;
    for (int cell = 0; cell < CellCount; ++cell)
        full.push_back({1, cell, 1, 1});
    QueueBattle crowded(full);
    EXPECT_EQ(crowded.match.FindRandomEmptyCell(1), -1);

    // Cell 0 is a corner with neighbours 1 and 4. Over 200 draws both should turn up, and
    // comparing whole sets also rules out any other cell.
    std::set<int> corner;
    for (int draw = 0; draw < 200; ++draw)
        corner.insert(battle.match.FindRandomEmptyAdjacentCell(0, 0));
    EXPECT_EQ(corner, (std::set<int>{1, 4}));
    EXPECT_EQ(battle.match.FindRandomEmptyAdjacentCell(0, -1), -1);
    EXPECT_EQ(battle.match.FindRandomEmptyAdjacentCell(0, 12), -1);
}

TEST(EffectShortForms, CastByTheActionBeingExecuted) {
    QueueBattle battle({{1, 5, 1, 1}});
    // No unit stands on 1:6, so the dying token's own cell is free for its successor.
    GameAction death = GameAction::Death(1, 6, QueueBattle::Token);
    const PendingActions pending;
    const bool log = false;
    ActionStep step{battle.match, death, pending, SwitchedLog(log)};

    GenerateEffectActions(step, Does(EffectType::Draw, 2), {NoTarget});
    CreateSummonTokenActions(step, Does(EffectType::SummonToken, QueueBattle::Token));
    CreateSummonTokenActions(step,
                             {.type = EffectType::SummonToken, .value = QueueBattle::Token, .value2 = 2});

    // Must stop the test on failure, since the lines below index up to 3: one draw, one token from
    // the first call and two from the second.
    ASSERT_EQ(death.derivedActions.size(), 4u);
    EXPECT_EQ(death.derivedActions[0].ToString(), GameAction::DrawCard(1, 2).ToString());
    EXPECT_EQ(std::tuple(death.derivedActions[1].sourceSide, death.derivedActions[1].sourceIndex),
              std::tuple(1, 6))
        << "the first token takes the executing action's own cell";
    std::set<int> cells;
    for (std::size_t i = 1; i < 4; ++i)
        cells.insert(death.derivedActions[i].sourceIndex);
    // Nothing has been executed, so the board still shows the chosen cells as empty; the tokens
    // already derived must be taken into account to keep them apart.
    EXPECT_EQ(cells.size(), 3u) << "no two tokens are bound for one cell";
    EXPECT_FALSE(cells.contains(5));
}

} // namespace
} // namespace tessivar
