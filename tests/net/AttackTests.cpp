/*
 * Covers who may attack what, first on bare board states through AttackRules and then through
 * requests to a running match. The match tests place units, send an order or run combat, and read
 * the result from the shared battle state. Boards have 12 cells in rows of four, and a target of
 * -1 means the enemy base.
 */
#include <algorithm>
#include <array>

#include <gmock/gmock.h>

#include "support/net/PracticeCards.h"

namespace tessivar {
namespace {

using namespace practice;

// Side 0 has a ready rider in cell 0; the cases lay out the enemy.
TEST(AttackRules, TauntAndStealthDecideTheTargets) {
    // In targets, bit n stands for enemy cell n, so 0b1010 means cells 1 and 3. An autoTarget of
    // -1 means that no unit is picked in the row.
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> enemies;
        unsigned targets;
        bool base;
        int autoTarget;
    };
    // A taunt unit covers the next lower cell of its own row: a Guard in cell 2 removes cell 1
    // from the targets but leaves 0 and 3. The automatic choice prefers the taunt unit, 2, over
    // the foremost one, 0. Cells 3 and 4 are neighbours by number only, as a new row starts at 4.
    const Case cases[] = {{"empty board", {}, 0, true, -1},
                          {"another row", {{5, Squire}}, 1u << 5, true, -1},
                          {"same row", {{1, Squire}, {3, Squire}}, 0b1010, false, 1},
                          {"stealth neither blocks nor shows", {{2, Shade}}, 0, true, -1},
                          {"taunt guards the lower column",
                           {{0, Squire}, {1, Squire}, {2, Guard}, {3, Squire}},
                           0b1101,
                           false,
                           2},
                          {"taunt does not guard taunt", {{0, Guard}, {1, Guard}}, 0b11, false, 0},
                          {"taunt does not reach across rows", {{3, Squire}, {4, Guard}}, 0b11000, false, 3}};

    TestRuntime runtime;
    InstallCards();
    const BattleSettings settings;
    for (const auto& example : cases) {
        SCOPED_TRACE(example.name);
        BattleState state;
        state.board[0][0] = Boards::MakeUnit(0, Rider);
        for (const auto& [cell, unit] : example.enemies)
            state.board[1][cell] = Boards::MakeUnit(1, unit);

        const AttackRules rules(state, settings);
        EXPECT_EQ(rules.GetValidAttackTargets(0, 0).cells.to_ulong(), example.targets);
        EXPECT_EQ(rules.GetValidAttackTargets(0, 0).canAttackBase, example.base);
        EXPECT_EQ(rules.FindAutoAttackTarget(1, 0), example.autoTarget);
    }
}

TEST(AttackRules, OnlyTheMaskAloneLeavesOutStealthWhenTheBaseIsOpenToAll) {
    TestRuntime runtime;
    InstallCards();
    BattleState state;
    BattleSettings settings;
    settings.allowDirectBaseAttack = true;
    state.board[0][0] = Boards::MakeUnit(0, Rider);
    state.board[1][2] = Boards::MakeUnit(1, Shade);
    const AttackRules rules(state, settings);

    bool canAttackBase = false;
    // With the base open to all, the overload with the flag returns all 12 bits, even for empty
    // cells and the stealthed Shade. The other overload takes out the Shade's bit 2: 0xFFF minus 4
    // is 0xFFB.
    EXPECT_EQ(rules.GetValidAttackTargets(0, 0, canAttackBase).to_ulong(), 0xFFFu);
    EXPECT_TRUE(canAttackBase);
    EXPECT_EQ(rules.GetValidAttackTargets(0, 0).cells.to_ulong(), 0xFFBu);

    // The rules read the board at each call, so emptying the attacker's cell shows in the same
    // object. The flag still holds true from the earlier call, which proves that the call resets
    // it.
    state.board[0][0] = {};
    EXPECT_EQ(rules.GetValidAttackTargets(0, 0, canAttackBase).to_ulong(), 0u);
    EXPECT_FALSE(canAttackBase);
}

TEST(AttackRules, GrantedTauntGuardsUnlessItIsStealthed) {
    TestRuntime runtime;
    InstallCards();
    BattleState state;
    const BattleSettings settings;
    const AttackRules rules(state, settings);
    auto& guard = state.board[0][5] = Boards::MakeUnit(0, Squire);
    // A Squire has no taunt of its own, so the protection of cell 4 comes from this flag alone.
    guard.flags = CellFlags::GrantedTaunt;
    EXPECT_TRUE(rules.IsCellProtectedByTaunt(0, 4));
    guard.flags |= CellFlags::Stealthed;
    EXPECT_FALSE(rules.IsCellProtectedByTaunt(0, 4));
}

// Runs a single-player match in which side 0 holds the turn. The match has to be declared first,
// because player and state are references taken from it.
class Attacks : public testing::Test {
protected:
    void SetUp() override {
        match.StartPlaying();
        match.GiveTurnTo(0);
    }

    TestMatch match{SinglePlayer()};
    TestPeer& player = match.Host();
    const BattleState& state = match.State();
};

TEST_F(Attacks, AnAttackResolvesCountsOnceAndIsReported) {
    std::vector<std::array<int, 7>> reports;
    player->OnAttackExecuted.Subscribe(player.runtime.root,
                                       [&](int a, int b, int c, int d, int e, bool f, int g) {
                                           reports.push_back({a, b, c, d, e, f, g});
                                       });
    match.Place(0, 1, Rider);
    match.Place(1, 6, Squire);

    player->RequestAttack(1, 6);
    match.Settle();
    EXPECT_FALSE(player->IsOccupied(1, 6));
    EXPECT_EQ(player->GetCell(0, 1).hp, 2);
    // Side 0, cell 1 hit side 1, cell 6 for 2 damage, which killed a Squire. One entry means one
    // report per attack.
    EXPECT_THAT(reports, testing::ElementsAre(std::array{0, 1, 1, 6, 2, 1, Squire}));
    EXPECT_EQ(player.Match()->piles.discard[1].CountOf(CardOf(Squire)), 1);

    // The Rider has used its attack for this turn, so the order at the base is refused and its 24
    // hp stay whole.
    player->RequestAttack(1, -1);
    match.Settle();
    EXPECT_EQ(state.baseHp[1], 24);
    EXPECT_FALSE(player->CanUnitAttack(0, 1));
}

TEST_F(Attacks, TargetMasksAreFilledOnlyWhenTheyCoverTheBoard) {
    match.Place(0, 1, Rider);
    match.Place(1, 6, Squire);

    std::array<bool, CellCount> mask{};
    bool canAttackBase = false;
    player->GetAttackableTargets(0, 1, mask, canAttackBase);
    EXPECT_EQ(std::count(mask.begin(), mask.end(), true), 1);
    EXPECT_TRUE(mask[6]);

    // One cell too short for the board: the call must clear the base flag but leave the 11 preset
    // entries alone.
    std::array<bool, CellCount - 1> shortMask{};
    shortMask.fill(true);
    canAttackBase = true;
    player->GetAttackableTargets(0, 1, shortMask, canAttackBase);
    player->GetValidAttackTargets(0, 1, shortMask);
    EXPECT_FALSE(canAttackBase);
    EXPECT_EQ(std::count(shortMask.begin(), shortMask.end(), true), CellCount - 1);

    mask.fill(true);
    // Cell 3 holds no attacker, and a mask of full size is then cleared rather than left with its
    // old values.
    player->GetValidAttackTargets(0, 3, mask);
    EXPECT_EQ(std::count(mask.begin(), mask.end(), true), 0);
}

TEST_F(Attacks, IllegalOrdersAreRefusedWithTheirReason) {
    match.Place(0, 0, Squire);
    // Summon leaves the unit marked as just summoned, which the third case needs, whereas Place
    // gives one that can attack at once.
    player.Match()->boards.Summon(0, 1, Squire);
    match.Place(1, 0, Squire);
    match.Place(1, 1, Guard);
    match.Place(1, 2, Shade);

    // Each order breaks a different rule on the same board: the Guard in cell 1 covers the Squire
    // in 0, the Shade in 2 is stealthed, and 7 is empty. A target of 12, past the last cell, is
    // answered as an attack on the base, which the units in that row block.
    const std::tuple<int, int, const char*> cases[] = {{12, 1, "Invalid attackerIndex=12"},
                                                       {2, 1, "No unit at attackerIndex=2"},
                                                       {1, 1, "just summoned"},
                                                       {0, 12, "Cannot attack base"},
                                                       {0, 7, "No enemy unit"},
                                                       {0, 0, "protected by taunt"},
                                                       {0, 2, "stealthed"}};
    for (const auto& [attacker, target, reason] : cases) {
        player->RequestAttack(attacker, target);
        EXPECT_FALSE(state.isQueueProcessing) << reason;
        EXPECT_TRUE(player.runtime.Logged(reason)) << reason;
    }
    // Refused orders must not use up the unit's attack.
    EXPECT_TRUE(player->CanUnitAttack(0, 0));

    player->settings.attackMode = AttackMode::Auto;
    player->RequestAttack(0, 1);
    EXPECT_FALSE(state.isQueueProcessing) << "a legal order, but not in this mode";
}

TEST_F(Attacks, AUnitSummonedWhereAnotherAttackedHasItsOwnAttack) {
    match.Place(0, 0, Archer);
    player->RequestAttack(0, -1);
    match.Settle();
    ASSERT_FALSE(player->IsOccupied(0, 0)) << "the base strikes back";

    match.SetHand(0, {CardOf(Rider)});
    player->RequestPlayCardWithPlay(CardOf(Rider), 0, 0, TargetIndexNone, TargetIndexNone);
    match.Settle();
    // The spent attack belonged to the Archer and not to the cell. The Rider may also attack in
    // the turn it is played, unlike a Squire.
    EXPECT_TRUE(player->CanUnitAttack(0, 0));
}

TEST_F(Attacks, RowCombatHitsTheFrontUnitOrElseTheForemostOne) {
    player->settings.attackMode = AttackMode::Auto;
    for (const int cell : {0, 1, 4})
        match.Place(0, cell, Rider);
    match.Place(1, 1, Guard);
    match.Place(1, 2, Squire);
    player.Match()->combat.ProcessCombatByMode(0);
    EXPECT_EQ(state.board[1][1], BoardCell{});
    EXPECT_EQ(state.board[1][2].hp, 2);
    // Two hits of 2 use up the Guard's 4 hp, giving one kill and 4 damage, while the Squire behind
    // it and the base are untouched.
    EXPECT_EQ(std::tuple(state.lastCombatKills, state.lastCombatTotalDmgToUnits, state.baseHp[1]),
              std::tuple(1, 4, 24));

    player.Match()->boards.ClearCell(1, 2);
    player.Match()->combat.ProcessCombatByMode(0);
    // With no enemy unit left, three Riders deal 2 each: 24 - 6 = 18.
    EXPECT_EQ(state.baseHp[1], 18);
}

TEST(SpeedMode, IdleUnitsAttackAtTheEndOfTheTurn) {
    auto setup = SinglePlayer();
    setup.speedMode = true;
    TestMatch match(setup);
    EXPECT_EQ(match.Host().Match()->piles.draw[0].Count() + match.State().handCount[0], 20);
    match.StartPlaying();
    match.GiveTurnTo(0);
    match.Place(0, 0, Rider);
    match.Place(0, 4, Rider);
    match.Place(1, 0, Squire);
    match.Place(1, 3, Guard);

    match.Host()->RequestEndTurn();
    match.Settle();
    // Without any attack order, the Rider in cell 0 takes the Guard in its row from 4 to 2 hp,
    // passing over the Squire opposite. The Rider in cell 4 faces an empty row and hits the base
    // for 2.
    EXPECT_EQ(match.State().board[1][3].hp, 2);
    EXPECT_EQ(match.State().baseHp[1], 22);
    EXPECT_FLOAT_EQ(match.Host()->TurnDurationSeconds(), 8);
}

} // namespace
} // namespace tessivar
