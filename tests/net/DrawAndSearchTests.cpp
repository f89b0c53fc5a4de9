/*
 * Checks how cards move between a side's deck, discards, hand and board, by drawing, discarding,
 * searching and recruiting. The fixture gives side 0 the turn and an empty hand, and each test
 * then stacks the piles itself so that the outcome is known. Record turns events into lines of
 * text in one shared list, which lets a test compare their order as well as their arguments.
 */
#include <gmock/gmock.h>

#include "content/cards/CardContent.h"
#include "content/text/LocaleManager.h"
#include "platform/runtime/Event.h"
#include "support/net/PracticeCards.h"

namespace tessivar {
namespace {

using namespace practice;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

class PileTest : public testing::Test {
protected:
    PileTest() {
        match.StartPlaying();
        match.GiveTurnTo(0);
        match.SetHand(0, {});
    }

    void StackDeck(const std::vector<CardId>& topFirst) { deck.Stack(topFirst); }
    void FillHand(int count) { match.SetHand(0, std::vector(count, Storm)); }

    template <class... Args>
    void Record(Event<Args...>& event, std::string name) {
        // The handler outlives this call, so it holds its own copy of the name. It adds the name
        // first and then each argument after a space: a burn on side 0 of card 1001 reads "burn 0
        // 1001".
        event.Subscribe(player.runtime.root, [this, name](Args... args) {
            heard.push_back(name);
            ((heard.back() += Format(" {0}", Shown(args))), ...);
        });
    }
    static int Shown(CardId card) { return ToInt(card); }
    static int Shown(int value) { return value; }
    static std::string Shown(const std::string& text) { return text; }

    TestMatch match{SinglePlayer()};
    TestPeer& player = match.Host();
    BattleMatch& parts = player.Manager().Match();
    Pile& deck = parts.piles.draw[0];
    Pile& discard = parts.piles.discard[0];
    std::vector<std::string> heard;
};

using Draws = PileTest;
using Searches = PileTest;

TEST_F(Draws, CardsThatFindTheHandFullBurn) {
    Record(parts.events.OverflowFx, "burn");
    Record(parts.events.DrawHandFx, "draw");
    FillHand(9);
    // Nine cards leave one free place. Bolt takes it at index 9, and Fireball and Insight burn.
    // The turn's draw then burns Blessing and reports 0 cards at a hand of 10, which starts no
    // second animation.
    StackDeck({Bolt, Fireball, Insight, Blessing});

    EXPECT_EQ(parts.dealer.DrawCards(0, 3), 1);
    parts.dealer.BroadcastTurnStartDrawHandFxIfAuthority();
    EXPECT_THAT(heard,
                ElementsAre("burn 0 1001", "burn 0 1002", "draw 0 1 9 0", "burn 0 1003", "draw 0 0 10 1"));
    EXPECT_EQ(player.OwnHand()[9], Bolt);
    EXPECT_EQ(discard.Count(), 3);
    EXPECT_EQ(player.input.told.drawAnimations, 1);
}

TEST_F(Draws, AnEmptyDeckRecyclesTheDiscardsAndThenDealsRisingFatigue) {
    StackDeck({});
    discard.Push(Bolt);
    // The one discard is recycled and drawn, then the first fatigue takes 1 from the base's 24 and
    // ends the draw. The turn's draw of 2 goes on through both, for 2 + 3 = 5 more.
    EXPECT_EQ(parts.dealer.DrawCards(0, 3), 1);
    EXPECT_EQ(parts.state.baseHp[0], 23) << "a draw effect stops at its first fatigue";

    parts.settings.turnStartDrawCount = 2;
    parts.dealer.BroadcastTurnStartDrawHandFxIfAuthority();
    EXPECT_EQ(parts.state.baseHp[0], 18) << "the turn's draw does not";
    EXPECT_EQ(
        std::tuple(parts.state.fatigueEventId, parts.state.lastFatigueSide, parts.state.lastFatigueDamage),
        std::tuple(3, 0, 3));

    // With recycling off the Bolt stays among the discards, so this draw costs fatigue 4, just
    // what the base has left.
    parts.settings.reshuffleDiscardWhenEmpty = false;
    discard.Push(Bolt);
    parts.block.SetBaseHP0(4);
    EXPECT_EQ(parts.dealer.DrawOne(0), CardId::None);
    EXPECT_EQ(parts.state.winner, PlayerRef::Computer());
}

TEST_F(Draws, RandomDiscardsDifferInWhereTheCardsGo) {
    // Equal cards make the random choice irrelevant to the result.
    match.SetHand(0, {Bolt, Bolt, Bolt});
    parts.dealer.DiscardRandomCards(0, 1);
    EXPECT_EQ(player.OwnHand(), (Hand{Bolt, Bolt}));
    EXPECT_TRUE(discard.IsEmpty());

    // Asking for 5 takes the 2 cards that are left, and likewise the deck's 2 below, which makes 4
    // discards. DiscardRandomCards above added none.
    parts.dealer.DiscardRandomFromHand(0, 5);
    StackDeck({Storm, Insight});
    parts.dealer.DiscardRandomFromDeck(0, 5);
    EXPECT_EQ(parts.state.handCount[0], 0);
    EXPECT_TRUE(deck.IsEmpty());
    EXPECT_EQ(discard.Count(), 4);
}

TEST_F(Searches, AFoundCardMovesFromItsPileToTheHand) {
    player.runtime.scenes.Persistent().Add<LocaleManager>(GameLanguage::En);
    Record(parts.events.CardSearchedFx, "found");
    Record(parts.events.DiscardRemovedFx, "removed");
    Record(parts.events.SearchFailedFx, "failed");
    StackDeck({Bolt, CardOf(Guard), Storm});
    discard.Push(Fireball);

    EXPECT_EQ(parts.pileSearch.SearchDeckAndAddToHand(0, CardSearchFilter::AnyUnit()), CardOf(Guard));
    EXPECT_EQ(parts.pileSearch.SearchDeckAndAddToHand(0, CardSearchFilter::AnyUnit()), CardId::None);
    EXPECT_EQ(parts.pileSearch.SearchDiscardAndAddToHand(0, CardSearchFilter::AnyCard()), Fireball);
    EXPECT_EQ(parts.pileSearch.AddTopCardToHand(0), Bolt);
    EXPECT_EQ(player.OwnHand(), (Hand{CardOf(Guard), Fireball, Bolt}));
    // The last number of "found" tells the pile: 0 for the deck, 1 for the discards. Taking the
    // top card is no search, so Bolt leaves no entry.
    EXPECT_THAT(heard, ElementsAre("found 0 102 0", "failed 0 No matching card in the deck.",
                                   "removed 0 1001", "found 0 1001 1"));
}

TEST_F(Searches, AFullHandDiscardsTheFoundCardOnce) {
    parts.settings.generatedCardOverflowRule = HandOverflowRule::Discard;
    FillHand(10);
    StackDeck({Bolt, CardOf(Guard)});
    parts.pileSearch.SearchDeckAndAddToHand(0, CardSearchFilter::AnyUnit());
    parts.pileSearch.AddTopCardToHand(0);
    // Here the Guard is found among the discards and overflows back into them. It must be there
    // once, neither lost nor doubled.
    parts.pileSearch.SearchDiscardAndAddToHand(0, CardSearchFilter::AnyUnit());
    EXPECT_THAT(std::vector(discard.Cards().begin(), discard.Cards().end()),
                UnorderedElementsAre(Bolt, CardOf(Guard)));
}

TEST_F(Searches, ARecruitTakesTheFirstFreeCellAndWaitsUnlessItHasCharge) {
    match.Place(0, 0, Squire);
    StackDeck({Bolt, CardOf(Guard)});
    // Cell 0 is taken, so the Guard goes to cell 1. The filter accepts Bolt too, but a card that
    // summons nothing is passed over.
    EXPECT_EQ(parts.pileSearch.SummonFromDeck(0, CardSearchFilter::AnyCard(), 0), Guard);
    EXPECT_FALSE(parts.rules.CanUnitAttack(0, 1));
    EXPECT_EQ(discard.CountOf(CardOf(Guard)), 1);

    // Stack replaces the Guard's card from before. The empty pile below thus shows that a card
    // recruited from the discards does not return to them.
    discard.Stack(std::vector{CardOf(Rider)});
    EXPECT_EQ(parts.pileSearch.SummonFromDiscard(0, CardSearchFilter::AnyCard(), 7), Rider);
    EXPECT_TRUE(parts.rules.CanUnitAttack(0, 7));
    EXPECT_TRUE(discard.IsEmpty());

    // The Guard's own 4 plus the buff of 2 gives 6.
    parts.boards.ApplyBuff(0, 1, {.hp = 2});
    EXPECT_EQ(parts.state.board[0][1].maxHp, 6) << "a recruit's maximum is its type's";
}

TEST_F(Searches, AFullBoardLeavesThePileAlone) {
    for (int cell = 0; cell < CellCount; ++cell)
        match.Place(0, cell, Squire);
    StackDeck({CardOf(Guard)});
    EXPECT_EQ(parts.pileSearch.SummonFromDeck(0, CardSearchFilter::AnyCard(), -1), 0);
    EXPECT_EQ(deck.Count(), 1);
}

TEST_F(Searches, ACardThatSummonsNoUnitStaysInItsPile) {
    // The guard's card as a slip in the content would leave it: a summon that names no unit type.
    CardDef unitless = CardContent::Get(CardOf(Guard));
    // Only a copy is changed here; the content sees it through UpdateDef.
    for (auto& effect : unitless.effects)
        if (effect.IsSummon()) effect.value = 0;
    CardContent::UpdateDef(ToInt(CardOf(Guard)), unitless);
    Record(parts.events.SummonedFx, "summoned");
    Record(parts.events.DiscardRemovedFx, "removed");
    StackDeck({CardOf(Guard)});
    discard.Push(CardOf(Guard));

    EXPECT_EQ(parts.pileSearch.SummonFromDeck(0, CardSearchFilter::AnyCard(), 0), 0);
    EXPECT_EQ(parts.pileSearch.SummonFromDiscard(0, CardSearchFilter::AnyCard(), 0), 0);
    EXPECT_EQ(deck.Count(), 1);
    EXPECT_EQ(discard.Count(), 1);
    EXPECT_FALSE(parts.rules.IsOccupied(0, 0));
    EXPECT_THAT(heard, testing::IsEmpty());
}

} // namespace
} // namespace tessivar
