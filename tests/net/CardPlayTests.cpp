/*
 * Follows cards from a play request to the board, the enemy base or the discard pile.
 * RequestPlayCardWithPlay names the summon cell and the target separately, while RequestPlayCard
 * gives one cell whose side follows from the card and resolves after a delay. Most tests set up
 * hand and board, send requests, let the match run and compare energy, hand and units.
 */
#include <gmock/gmock.h>

#include "net/cards/SpellTargets.h"
#include "support/net/PracticeCards.h"

namespace tessivar {
namespace {

using namespace practice;

// As a side it means no target at all; as a cell beside a valid side it means that side's base.
constexpr int None = TargetIndexNone;

// Side 0 starts each test with the turn and 5 energy, which the cost checks below count down from.
class CardPlays : public testing::Test {
protected:
    void SetUp() override {
        match.StartPlaying();
        match.GiveTurnTo(0, 5);
    }

    // Replaces the whole hand with the one card, so slot 0 is always right. Energy is not refilled
    // between calls, and spells pass None as the summon cell.
    void Play(CardId card, int summonCell, int targetSide = None, int targetCell = None) {
        match.SetHand(0, {card});
        player->RequestPlayCardWithPlay(card, summonCell, 0, targetSide, targetCell);
        match.Settle();
    }

    TestMatch match{SinglePlayer()};
    TestPeer& player = match.Host();
    const BattleState& state = match.State();
};

TEST_F(CardPlays, ACardIsFoundInAnotherSlotPaidForAndTakenFromTheHand) {
    std::vector<std::tuple<int, int, CardId>> played;
    player->CardPlayedFx.Subscribe(
        player.runtime.root, [&](int side, int slot, CardId card) { played.emplace_back(side, slot, card); });
    match.SetHand(0, {Bolt, CardOf(Shade), Insight});
    // The request names slot 2, but the Shade lies in slot 1. The card is looked up in the hand,
    // and the report carries the slot where it was found.
    player->RequestPlayCardWithPlay(CardOf(Shade), 7, 2, None, None);
    match.Settle();

    EXPECT_EQ(state.board[0][7],
              (BoardCell{Shade, 0, 2, 2, CellFlags::JustSummoned | CellFlags::Stealthed, 2}));
    EXPECT_EQ(player.OwnHand(), (Hand{Bolt, Insight}));
    EXPECT_EQ(state.handCount[0], 2);
    EXPECT_EQ(player.input.told.energy, 4);
    EXPECT_THAT(played, testing::ElementsAre(std::tuple(0, 1, CardOf(Shade))));
    // The card of a summoned unit is not discarded when played; it goes to the pile when the unit
    // dies.
    EXPECT_TRUE(player.Match()->piles.discard[0].IsEmpty());
}

TEST_F(CardPlays, ACellThatAUnitIsOnItsWayToIsTaken) {
    match.SetHand(0, {CardOf(Squire), CardOf(Guard)});
    player->RequestPlayCardWithPlay(CardOf(Squire), 4, 0, None, None);
    // Cell 4 is still promised to the Squire when both kinds of request ask for it. Energy ends at
    // 4, so only the Squire was paid for.
    player->RequestPlayCardWithPlay(CardOf(Guard), 4, 0, None, None);
    player->RequestPlayCard(CardOf(Guard), 4, 0);
    match.Settle();

    EXPECT_EQ(state.board[0][4].unitType, Squire);
    EXPECT_EQ(player.OwnHand(), Hand{CardOf(Guard)});
    EXPECT_EQ(state.energy[0], 4);
}

TEST_F(CardPlays, TheTargetOfASummonCardsOwnEffectIsCheckedAgainstThatEffect) {
    match.Place(0, 0, Guard);
    Play(Raid, 1, 0, 0);
    EXPECT_EQ(state.board[0][0].hp, 4) << "it may not be aimed at an ally";
    Play(Raid, 2, 1, None);
    EXPECT_EQ(state.baseHp[1], 22);
}

TEST_F(CardPlays, ARefusedPlayCostsNothing) {
    match.Place(0, 3, Squire);
    match.Place(1, 0, Shade);
    match.Place(1, 1, Squire);
    match.SetHand(0, {CardOf(Squire), CardOf(Giant), Bolt, Blessing});
    // Expects exactly one warning, with all 5 energy and 4 cards still there. Clearing the
    // warnings afterwards lets the next case see only its own.
    const auto expectRefused = [&](const char* reason) {
        EXPECT_THAT(player.runtime.warnings, testing::ElementsAre(testing::HasSubstr(reason)));
        EXPECT_EQ(std::pair(state.energy[0], state.handCount[0]), std::pair(5, 4)) << reason;
        player.runtime.warnings.clear();
    };

    const std::tuple<CardId, int, const char*> immediate[] = {{ToCardId(77), 0, "Unknown card"},
                                                              {Storm, None, "not found in hand"},
                                                              {CardOf(Giant), 0, "Not enough energy"},
                                                              {CardOf(Squire), 3, "Invalid summon index"},
                                                              {CardOf(Squire), 12, "Invalid summon index"},
                                                              {Bolt, 0, "Not a summon card"}};
    for (const auto& [card, cell, reason] : immediate) {
        player->RequestPlayCardWithPlay(card, cell, 0, 1, 1);
        expectRefused(reason);
    }

    // The order is card, cell, hand slot. Here the slot must match: Bolt is in the hand but not in
    // slot 0, so it is refused instead of being looked up. Blessing aims at cell 1, where only the
    // enemy has a unit, which shows that an ally target is sought on the own side.
    const std::tuple<CardId, int, int, const char*> deferred[] = {
        {Bolt, 1, 0, "Reject desync"},
        {CardOf(Giant), 0, 1, "Not enough energy"},
        {CardOf(Squire), 3, 0, "cell occupied"},
        {CardOf(Squire), -1, 0, "Invalid targetIndex"},
        {Bolt, 0, 2, "(stealthed)"},
        {Bolt, 5, 2, "EnemyUnit rejected (empty)"},
        {Blessing, 1, 3, "AllyUnit rejected (empty)"}};
    for (const auto& [card, cell, slot, reason] : deferred) {
        // The warning is expected without letting the match run, so these checks happen on request
        // and not after the delay.
        player->RequestPlayCard(card, cell, slot);
        expectRefused(reason);
    }
}

TEST_F(CardPlays, TargetsFollowTheirFilter) {
    match.Place(0, 0, Shade);
    match.Place(1, 0, Squire);
    match.Place(1, 1, Shade);
    // Own unit, own empty cell, own base; enemy unit, stealthed unit, empty cell, base; no side.
    const std::pair<int, int> places[] = {{0, 0}, {0, 5}, {0, None}, {1, 0},
                                          {1, 1}, {1, 5}, {1, None}, {None, 0}};
    using enum TargetFilter;
    // Each letter answers for the place at the same position above. Stealth hides the enemy Shade,
    // the fifth place, from the unit filters but not from EnemyCell and AnyCell, and one's own
    // Shade stays a valid AllyUnit. No filter accepts the own base or a missing side.
    const std::pair<TargetFilter, std::string> cases[] = {
        {AllyUnit, "x......."},        {EnemyUnit, "...x...."}, {AnyUnit, "x..x...."},
        {EnemyUnitOrBase, "...x..x."}, {AllyEmpty, ".x......"}, {EnemyEmpty, ".....x.."},
        {AllyCell, "xx......"},        {EnemyCell, "...xxx.."}, {AnyCell, "xx.xxx.."}};
    for (const auto& [filter, expected] : cases) {
        std::string valid;
        for (const auto& [side, cell] : places)
            valid += IsValidSpellTargetOnServer(player->Rules(), 0, side, cell, filter) ? 'x' : '.';
        EXPECT_EQ(valid, expected) << EnumName(filter);
    }
}

TEST_F(CardPlays, ASpellWithABadTargetIsSpentAndFizzles) {
    int fizzles = 0;
    player->OnSpellFizzle.Subscribe(player.runtime.root, [&] { ++fizzles; });
    match.Place(1, 0, Shade);
    // On this path a stealthed target does not stop the play: the energy and the card are gone,
    // and only the effect is lost.
    Play(Bolt, None, 1, 0);
    EXPECT_EQ(fizzles, 1);
    EXPECT_EQ(state.energy[0], 4);
    EXPECT_TRUE(player->IsOccupied(1, 0));
    EXPECT_EQ(player.Match()->piles.discard[0].CountOf(Bolt), 1);
}

TEST_F(CardPlays, SpellsAndPlayEffectsReachTheEnemyBase) {
    Play(Fireball, None, 1, None);
    Play(CardOf(Slinger), 0, 1, None);
    // The two effects together take 6 from the base's 24.
    EXPECT_EQ(state.baseHp[1], 18);
}

TEST_F(CardPlays, ASummonsBadTargetIsNoTarget) {
    match.Place(0, 11, Guard);
    match.Place(1, 0, Shade);
    Play(CardOf(Archer), 0, 0, 11);
    Play(CardOf(Archer), 1, 1, 0);
    Play(CardOf(Slinger), 2, 1, 0);
    EXPECT_EQ(state.board[0][11].hp, 4);
    EXPECT_EQ(state.board[1][0].hp, 2);
    EXPECT_EQ(state.baseHp[1], 24) << "a refused cell must not turn into the base";
    // The units arrive even though their targets are refused: the Guard, two Archers and the
    // Slinger make 4.
    EXPECT_EQ(player.Match()->resolution.Context().CountUnitsOnSide(0), 4);

    match.Place(1, 1, Guard);
    // The same card with a legal target does 2 damage, so the unchanged hp above comes from the
    // refused targets.
    Play(CardOf(Archer), 3, 1, 1);
    EXPECT_EQ(state.board[1][1].hp, 2);
}

TEST_F(CardPlays, ADeferredCardWaitsAndTheNextOnesQueueBehindIt) {
    player->settings.resolveDelaySeconds = 1;
    match.SetHand(0, {CardOf(Squire), CardOf(Guard)});
    player->RequestPlayCard(CardOf(Squire), 4, 0);
    // More requests than the queue takes. They can all name slot 0 because the Guard moves there
    // once the Squire has left the hand.
    for (int request = 0; request < 6; ++request)
        player->RequestPlayCard(CardOf(Guard), 5, 0);
    EXPECT_EQ(player.Match()->cardPlay.QueuedPlayCount(), CardPlay::MaxQueueSize);

    // Ending the turn is refused while a card is waiting, as the last check of the test confirms.
    player->RequestEndTurn();
    match.RunFor(0.9);
    EXPECT_EQ(ToCardId(state.pendingCardId), CardOf(Squire));
    EXPECT_FALSE(player->IsOccupied(0, 4));

    match.RunFor(1.4);
    EXPECT_EQ(state.board[0][4].unitType, Squire);
    EXPECT_EQ(state.board[0][5].unitType, Guard);
    // Squire and Guard cost 1 each, so 5 becomes 3. The remaining queued requests for the same
    // Guard cost nothing.
    EXPECT_EQ(state.energy[0], 3);
    EXPECT_TRUE(player->IsLocalPlayerTurn());
}

TEST_F(CardPlays, ADeferredSpellForAnEnemyUnitOrTheBaseHitsTheEnemysCell) {
    // A unit in the same cell on each side shows which one the bare cell number reaches.
    match.Place(0, 3, Guard);
    match.Place(1, 3, Guard);
    match.SetHand(0, {Fireball, Fireball});
    player->RequestPlayCard(Fireball, 3, 0);
    match.RunFor(1.5);
    EXPECT_FALSE(player->IsOccupied(1, 3));
    EXPECT_EQ(state.board[0][3].hp, 4);

    match.Place(1, 2, Shade);
    player->RequestPlayCard(Fireball, 2, 0);
    match.RunFor(1.5);
    EXPECT_TRUE(player->IsOccupied(1, 2)) << "a stealthed unit cannot be aimed at";
    // One of the two Fireballs is left, so the second was refused and not spent.
    EXPECT_EQ(state.handCount[0], 1);
}

TEST_F(CardPlays, ADeferredSpellForAUnitOfEitherSideHitsTheOneThatStandsThere) {
    match.Place(0, 4, Guard);
    match.Place(1, 4, Squire);
    match.Place(1, 5, Squire);
    match.SetHand(0, {Hex, Hex});
    player->RequestPlayCard(Hex, 4, 0);
    match.RunFor(1.5);
    player->RequestPlayCard(Hex, 5, 0);
    match.RunFor(1.5);
    // Hex deals 1. In cell 4, where both sides have a unit, the own Guard is hit (4 to 3) and the
    // enemy Squire keeps 2. In cell 5 only the enemy stands, so its Squire drops to 1.
    EXPECT_EQ(std::tuple(state.board[0][4].hp, state.board[1][4].hp, state.board[1][5].hp),
              std::tuple(3, 2, 1));
}

TEST_F(CardPlays, TheDebugSummonBuysAUnitWithoutACard) {
    // The Giant costs more than the 5 energy at hand, and the Rider comes too late for cell 3.
    // Only the Guard is paid for, with 1.
    player->RequestSummon(2, Giant);
    player->RequestSummon(3, Guard);
    player->RequestSummon(3, Rider);
    EXPECT_FALSE(player->IsOccupied(0, 2));
    EXPECT_EQ(state.board[0][3].unitType, Guard);
    EXPECT_EQ(state.energy[0], 4);
}

} // namespace
} // namespace tessivar
