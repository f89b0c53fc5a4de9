/*
 * Plays a single-player match through the ways a turn or a match can end: by request, by time-out,
 * with a stuck queue, by a fallen base, by surrender and by leaving. The tests act through the
 * player's requests or write straight into the block and the turn flow, then let the match run
 * with Settle, RunFor or RunUntil. They read the outcome from the battle state, from what the
 * input was told or from the active scene.
 */
#include <gmock/gmock.h>

#include "support/net/PracticeCards.h"

namespace tessivar {
namespace {

using namespace practice;

class Turns : public testing::Test {
protected:
    Turns() {
        match.StartPlaying();
        match.GiveTurnTo(0, 9);
    }

    // Twelve hits, deaths and cleared cells, which take the queue several seconds.
    void CastLongSpell() {
        player.Components().actionQueue.minActionDelay = 0.2f;
        for (int cell = 0; cell < CellCount; ++cell)
            match.Place(1, cell, Squire);
        match.SetHand(0, {Storm});
        player->RequestPlayCardWithPlay(Storm, TargetIndexNone, 0, TargetIndexNone, TargetIndexNone);
    }

    void LetTimeRunOut() {
        player.Match()->block.SetTurnTimer(TickTimer::FromSeconds(player.runner.get(), 0.1f));
    }

    // The two references below refer into match, so it has to be declared first: members are
    // initialised in the order of their declaration.
    TestMatch match{SinglePlayer()};
    TestPeer& player = match.Host();
    const BattleState& state = match.State();
};

TEST_F(Turns, EachTurnRefillsEnergyDrawsACardAndReadiesTheUnits) {
    player.Match()->boards.Summon(0, 0, Squire);
    const int held = state.handCount[0];
    for (int round = 1; round <= 2; ++round) {
        player->RequestEndTurn();
        match.Settle();
        EXPECT_FALSE(player.input.IsMyTurn());
        EXPECT_EQ(state.energy[1], 1 + round);

        // Side 1 sends no request of its own here, so the test ends its turn through the turn
        // flow. Each round passes the turn twice, which takes turnCount from 1 to 3 and then to 5.
        player.Match()->turns.EndTurnInternal();
        match.Settle();
        EXPECT_EQ(state.turnCount, 1 + 2 * round);
        EXPECT_EQ(player.input.told.energy, 10);
        EXPECT_EQ(player.input.HandCount(), held + round);
        EXPECT_TRUE(player->CanUnitAttack(0, 0));
    }
}

TEST_F(Turns, NoMoveIsTakenAfterTheTurnWasEnded) {
    match.Place(0, 0, Rider);
    match.SetHand(0, {CardOf(Squire)});
    player->RequestEndTurn();
    player->RequestAttack(0, -1);
    player->RequestPlayCard(CardOf(Squire), 1, 0);
    player->RequestPlayCardWithPlay(CardOf(Squire), 1, 0, TargetIndexNone, TargetIndexNone);
    player->RequestEndTurn();
    match.Settle();
    // A count of 2 means that only the first end request took effect; the second would have made
    // it 3. The attack left side 1's base at 24, and neither attempt to play the card took it from
    // the hand.
    EXPECT_EQ(std::tuple(state.turnCount, state.baseHp[1], state.handCount[0]), std::tuple(2, 24, 1));
}

TEST_F(Turns, ATimeOutWaitsForAHealthyQueue) {
    CastLongSpell();
    LetTimeRunOut();
    ASSERT_TRUE(match.RunUntil([&] { return state.turnCount == 2; }));
    // An empty board shows that the spell hit all twelve cells before the turn passed, although
    // the time ran out early in its resolution.
    EXPECT_EQ(state.board[1], BoardCells{});
    EXPECT_TRUE(state.lastTurnWasTimeout);
    EXPECT_EQ(state.lastTurnPlayer, player.Player());
    EXPECT_THAT(player.runtime.errors, testing::IsEmpty());
}

// The flag describes the last turn only: one ended in time after a time-out clears it.
TEST_F(Turns, ATurnEndedInTimeAfterATimeOutIsNoTimeOut) {
    LetTimeRunOut();
    ASSERT_TRUE(match.RunUntil([&] { return state.turnCount == 2; }));
    ASSERT_TRUE(state.lastTurnWasTimeout);
    match.Settle();
    player.Match()->turns.EndTurnInternal();
    match.Settle();
    EXPECT_EQ(state.turnCount, 3);
    EXPECT_FALSE(state.lastTurnWasTimeout);
    // Turn 2 belonged to side 1, whose end leaves no player here, not the Computer reference that
    // can be a winner.
    EXPECT_EQ(state.lastTurnPlayer, PlayerRef::None());
}

TEST_F(Turns, ATimeOutResetsAQueueThatHasStoppedMoving) {
    CastLongSpell();
    player.Components().actionQueue.Pause();
    LetTimeRunOut();
    // The two waits bracket the reset: the paused queue still holds the turn after 5.9 seconds and
    // has let go of it by 7.4.
    match.RunFor(5.9);
    EXPECT_EQ(state.turnCount, 1);
    match.RunFor(1.5);
    EXPECT_EQ(state.turnCount, 2);
    EXPECT_FALSE(player.input.told.isResolving);
}

// Each stuck queue gets all its attempts before it is reset, however many an earlier one used up.
TEST_F(Turns, AStuckQueueIsResetOnlyAfterItsOwnBlockedAttempts) {
    auto& queue = player.Components().actionQueue;
    auto& turns = player.Match()->turns;
    const auto stall = [&] {
        CastLongSpell();
        queue.Pause();
        match.RunFor(queue.maxVisualizationWait + 1.5);
    };
    stall();
    // Counting from 1 makes one attempt fewer than the limit, so the queue is blocked but not yet
    // reset and the turn stays at 1.
    for (int attempt = 1; attempt < TurnFlow::MaxQueueBlockBeforeForceReset; ++attempt)
        turns.EndTurnInternal();
    queue.Resume();
    match.Settle();
    ASSERT_EQ(state.turnCount, 1);
    for (const int turn : {2, 3}) {
        turns.EndTurnInternal();
        match.Settle();
        ASSERT_EQ(state.turnCount, turn);
    }

    match.GiveTurnTo(0, 9);
    stall();
    // This is the first attempt against the second stall. Were the earlier attempts still counted,
    // it would reach the limit, reset the queue and pass the turn.
    turns.EndTurnInternal();
    match.RunFor(1.5);
    EXPECT_EQ(state.turnCount, 3);
}

TEST_F(Turns, AFallenBaseEndsTheMatchBeforeTheTurnPasses) {
    // The bases are listed as side 0, then side 1. With both at zero there is no winner, and
    // didWin is false.
    const std::tuple<PerSide<int>, PlayerRef, bool> cases[] = {{{5, 0}, player.Player(), true},
                                                               {{0, 5}, PlayerRef::Computer(), false},
                                                               {{0, 0}, PlayerRef::None(), false}};
    for (const auto& [bases, winner, didWin] : cases) {
        match.Restart();
        match.StartPlaying();
        match.GiveTurnTo(0);
        player->RequestEndTurn();
        for (const int side : BothSides)
            player.Match()->block.SetBaseHPOf(side, bases[side]);
        match.Settle();
        EXPECT_EQ(player->Winner(), winner);
        EXPECT_EQ(player->TurnCount(), 1);
        EXPECT_EQ(player.didWin, didWin);
    }
}

TEST_F(Turns, TheLobbyLoadsAfterTheEndUnlessTheScreenTakesOver) {
    player->settings.autoReturnToLobby = true;
    player->settings.returnToLobbyDelaySeconds = 0.1f;
    player->RequestSurrender();
    // The lobby comes later than the 0.1 second delay alone suggests: the battle is still up after
    // 0.4 seconds and gone by 0.6.
    match.RunFor(0.4);
    EXPECT_EQ(player.didWin, false);
    EXPECT_TRUE(player.IsInBattle());
    match.RunFor(0.2);
    EXPECT_EQ(player.runtime.scenes.ActiveName(), "Lobby");

    // Set on the peer, ahead of Restart, whereas the lines above changed the battle that was
    // already running.
    player.settings.autoReturnToLobby = true;
    match.Restart();
    player->RequestSurrender();
    player->SuppressAutoReturn();
    match.RunFor(10);
    EXPECT_TRUE(player.IsInBattle());
}

// Debug builds check both sides after every resolution, and stop the program at the first breach.
TEST_F(Turns, ADebugBuildStopsAtTheFirstBrokenRule) {
#ifdef NDEBUG
    GTEST_SKIP() << "release builds leave the check out";
#else
    // In this style the child process runs the test again from its start instead of carrying on
    // from a fork, which matters once threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            player.Match()->block.SetEnergy0(99);
            player->RequestEndTurn();
            match.Settle();
        },
        "side 0: energy 99/9 is out of range");
#endif
}

TEST_F(Turns, LeavingLoadsTheLobby) {
    player->RequestLeaveToLobby();
    match.RunFor(0.1);
    EXPECT_EQ(player.runtime.scenes.ActiveName(), "Lobby");
    EXPECT_FALSE(player.runner->IsRunning());
}

TEST_F(Turns, AShutdownForTheNextSessionLoadsNothing) {
    player.runner->Shutdown(ShutdownReason::Replaced);
    match.RunFor(0.1);
    EXPECT_EQ(player.runtime.scenes.ActiveName(), "Battle");
    EXPECT_FALSE(player.IsInBattle());
}

} // namespace
} // namespace tessivar
