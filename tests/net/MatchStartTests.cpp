/*
 * Follows a match from its setup to the first turn: who starts, what is dealt, how the mulligan
 * closes, and which source supplies each side's deck. A test fills in a MatchSetup or the shared
 * MatchContext, builds a TestMatch from it and reads the result from the host's state, hands and
 * deck lists. Decks are chosen when a match starts, so a test that changes them afterwards has to
 * restart the match before it looks.
 */
#include <gmock/gmock.h>

#include <set>

#include "content/campaign/CampaignDecks.h"
#include "content/decks/AIDeckPoolSO.h"
#include "content/decks/StarterDeckConfigSO.h"
#include "content/decks/TutorialDeck.h"
#include "net/MatchContext.h"
#include "support/net/PracticeCards.h"

namespace tessivar {
namespace {

using namespace practice;
using testing::ElementsAre;

// Reads the host's list for a side, not the draw pile, so cards already dealt are still included
// and the order is that of the list.
std::vector<int> DeckOf(const TestMatch& match, int side) {
    std::vector<int> ids;
    for (const CardId card : match.Host().Match()->deckLists.GetDeckListForSide(side))
        ids.push_back(ToInt(card));
    return ids;
}

// Slots past the count stay empty, which lets the result be compared with a whole hand. The span
// must hold at least that many cards.
Hand HandOfFirst(std::span<const CardId> cards, int count) {
    Hand hand{};
    CopySlots(cards.first(count), hand);
    return hand;
}

// On the shipped cards.
MatchSetup Prepared(std::function<void(TestPeer&)> prepare) {
    MatchSetup setup{.prepare = std::move(prepare)};
    // With the computer idle, the hands and turns change only through the rules of the match and
    // what the test does.
    setup.settings.enableAI = false;
    return setup;
}

// The context is static, so this has to run before the match reads it. The tests call it from the
// prepare step for that reason.
void PlayAgainst(const std::string& poolDeckId, const std::string& element, bool isTutorial = false) {
    MatchContext::SetSinglePlayerContext("Player", 0, 0, element, 1.f, isTutorial, 0, poolDeckId,
                                         AIStrategyType::Basic, 0, false);
}

TEST(MatchStart, TheStateCanOnlyBeReadOrWrittenWhileSpawned) {
    TestRuntime runtime;
    // The components are in a scene but no session has spawned them. Properties then throw an
    // error that carries their name, while GetCell answers with an empty cell and RequestEndTurn
    // returns quietly.
    auto& manager = AddBattleComponents(runtime.scenes.Active(), {}).manager;
    runtime.RunFor(0.1);
    EXPECT_THAT([&] { manager.TurnCount(); },
                testing::ThrowsMessage<std::logic_error>(testing::HasSubstr("TurnCount")));
    EXPECT_THAT([&] { manager.SetBaseHP1(3); },
                testing::ThrowsMessage<std::logic_error>(testing::HasSubstr("BaseHP1")));
    EXPECT_THAT([&] { manager.SetBoard0(0, {}); },
                testing::ThrowsMessage<std::logic_error>(testing::HasSubstr("Board0")));
    EXPECT_EQ(manager.GetCell(0, 0), BoardCell{});
    manager.RequestEndTurn();
}

TEST(MatchStart, TheHumanIsSideZeroWhoeverWinsTheCoinFlip) {
    std::set<int> firstSides;
    TestMatch match(SinglePlayer());
    for (int round = 0; round < 12; ++round) {
        const auto& state = match.State();
        const int first = state.firstPlayerSide;
        EXPECT_EQ(match.Host().Side(), 0);
        EXPECT_EQ(state.player[1], PlayerRef::Computer());
        EXPECT_EQ(match.Host().Match()->seating.TurnOrder(),
                  (std::vector{match.Host().Player(), PlayerRef::Computer()}));
        // The side that starts holds one card more, 6 against 5, whichever side that is.
        EXPECT_EQ(std::pair(state.handCount[first], state.handCount[OtherSide(first)]), std::pair(6, 5));
        EXPECT_EQ(match.Host().input.IsMyTurn(), first == 0);
        firstSides.insert(first);
        match.Restart();
    }
    // The set is sorted and free of duplicates, so this asks that each side started at least once
    // in the twelve rounds.
    EXPECT_THAT(firstSides, ElementsAre(0, 1));
}

TEST(MatchStart, TheDealFollowsTheSeedAndNotJustTheTick) {
    const auto firstCards = [](std::uint64_t seed) {
        auto setup = SinglePlayer();
        setup.seed = seed;
        // Five cards are compared because side 0 holds 5 or 6 depending on who starts. The hand is
        // copied out before the temporary match is destroyed.
        return HandOfFirst(TestMatch(setup).Host().OwnHand(), 5);
    };
    EXPECT_EQ(firstCards(1), firstCards(1));
    EXPECT_NE(firstCards(1), firstCards(2));
}

TEST(MatchStart, TheMulliganSwapsEachNamedCardOnceAndOnlyOnce) {
    TestMatch match(SinglePlayer());
    auto& player = match.Host();
    match.RunToMulligan();
    match.SetHand(0, {Bolt, Fireball, Insight});
    const int deckSize = player.Match()->piles.draw[0].Count();

    // Slot 1 is named twice, and 7 and 12 lie outside the three cards, so one swap remains: the
    // Fireball goes back and another card comes out. The second request would swap the Bolt in
    // slot 0 if it were still accepted.
    player->RequestMulligan(std::vector<std::uint8_t>{1, 1, 7, 12});
    player->RequestMulligan(std::vector<std::uint8_t>{0});
    EXPECT_THAT(player.OwnHand(), testing::Contains(Fireball).Times(0));
    EXPECT_EQ(std::pair(player.OwnHand()[0], player.OwnHand()[2]), std::pair(Bolt, Insight));
    EXPECT_EQ(match.State().handCount[0], 3);
    // One card in and one card out leave the pile at its old size. A double swap of slot 1 could
    // show up in the Fireball count below.
    EXPECT_EQ(player.Match()->piles.draw[0].Count(), deckSize);
    EXPECT_EQ(player.Match()->piles.draw[0].CountOf(Fireball), 1);
}

TEST(MatchStart, ASilentSideKeepsItsHandAndTheSecondPlayerGetsTheBonusCard) {
    auto setup = SinglePlayer();
    setup.settings.mulliganTimeLimit = 5;
    setup.settings.giveCoinToSecondPlayer = true;
    setup.settings.secondPlayerCoinCardId = Bolt;
    TestMatch match(setup);
    std::vector<std::string> heard;
    auto& owner = match.Host().runtime.root;
    match.Host()->OnPhaseChanged.Subscribe(owner, [&](GamePhase phase) { heard.push_back(EnumName(phase)); });
    match.Host()->OnMulliganComplete.Subscribe(owner,
                                               [&](int side) { heard.push_back(std::to_string(side)); });
    match.Host()->OnMulliganAllDone.Subscribe(owner, [&] { heard.push_back("all"); });

    // The limit is 5 seconds, so 4.9 is still inside it and the next 0.6 crosses it. Clearing the
    // list in between leaves the events of the timeout alone, with the phase change last.
    match.RunFor(4.9);
    EXPECT_EQ(match.State().currentPhase, GamePhase::Mulligan);
    heard.clear();
    match.RunFor(0.6);
    EXPECT_THAT(heard, ElementsAre("0", "1", "all", "Playing"));

    const int first = match.State().firstPlayerSide;
    // The starter's 6 cards have become 7 as play begins. The other side had 5 in slots 0 to 4, so
    // its bonus card sits in slot 5.
    EXPECT_EQ(match.State().handCount[first], 7);
    EXPECT_EQ(match.Host().Match()->hands.GetHandId(OtherSide(first), 5), Bolt);
    EXPECT_GT(match.Host()->TurnRemainingSeconds(match.Host()->Runner()), 59.f);
}

TEST(MatchStart, TheTutorialIsScriptedAndNeverTimesOut) {
    TestMatch match(Prepared([](TestPeer&) { PlayAgainst("", "", true); }));
    // Far longer than the turn clock of about a minute in the test above, yet turn 1 is still
    // running.
    match.RunFor(200);
    EXPECT_EQ(match.State().currentPhase, GamePhase::Playing);
    EXPECT_EQ(match.State().turnCount, 1);
    EXPECT_EQ(match.State().baseHp, (PerSide<int>{12, 12}));
    // The script is dealt in list order: the player, who starts, has the first 7 cards and the
    // enemy the first 5.
    EXPECT_EQ(match.Host().OwnHand(), HandOfFirst(TutorialDeck::PlayerDeck, 7));
    EXPECT_EQ(match.Host().Match()->hands.Of(1), HandOfFirst(TutorialDeck::EnemyDeck, 5));
}

TEST(DeckSources, ACampaignStageBringsItsBasesAndItsDeckInOrder) {
    TestMatch match(Prepared([](TestPeer& peer) {
        MatchContext::SetCampaignContext("Player", 0, "ch2_s1", "Boss", 1.f, AIStrategyType::Basic, false,
                                         false, 0, 0, 15, false);
        // No deck is selected, and the one saved deck with its seven cards is used all the same.
        peer.decks.decks = {{"a", "Unselected", {100, 101, 102, 103, 104, 105, 106}}};
    }));
    EXPECT_EQ(match.State().baseHp, (PerSide<int>{24, 15}));
    EXPECT_EQ(DeckOf(match, 0).size(), 7u);
    // The number of cards depends on who starts, so it is taken from the state. Comparing with the
    // front of the stage deck shows that it was not shuffled.
    EXPECT_EQ(match.Host().Match()->hands.Of(1),
              HandOfFirst(CampaignDecks::GetStageDeck("ch2_s1"), match.State().handCount[1]));
}

TEST(DeckSources, TheComputerPlaysAPoolDeckOrElseAStarterDeckOrElseThePlayers) {
    TestRuntime content;
    const auto& poolDeck = AIDeckPoolSO::Shipped()->decks.front();
    const auto& starters = *StarterDeckConfigSO::Shipped();
    // Each case removes one more source: a known pool deck, then an unknown id with an element
    // that has a starter deck, then an unknown id with an element that has none. The last falls
    // back to the first valid starter deck, which is also what side 0 plays.
    const std::tuple<std::string, std::string, std::vector<int>> cases[] = {
        {poolDeck.deckId, "Dark", poolDeck.ToCardIdList()},
        {"missing", "Dark", starters.GetDeckByElement("Dark")->cardIds},
        {"missing", "Void", starters.ValidDecks().front()->cardIds}};
    for (const auto& example : cases) {
        TestMatch match(
            Prepared([&](TestPeer&) { PlayAgainst(std::get<0>(example), std::get<1>(example)); }));
        EXPECT_EQ(DeckOf(match, 0), starters.ValidDecks().front()->cardIds);
        EXPECT_EQ(DeckOf(match, 1), std::get<2>(example));
    }
}

TEST(DeckSources, WithoutASelectedDeckTheFirstFullOneIsPlayedOrElseTheDefault) {
    TestMatch match(TwoPeers());
    // The first deck has a single card and is passed over, so the choice falls on the second
    // although neither is selected.
    match.Host().decks = {.decks = {{"a", "Short", {120}}, {"b", "Full", SquireDeck(130)}}};
    match.Restart();
    EXPECT_EQ(DeckOf(match, 0), SquireDeck(130));

    match.Host().SelectDeck({});
    match.Restart();
    EXPECT_THAT(DeckOf(match, 0), testing::Contains(ToInt(Bolt)).Times(10));
    EXPECT_EQ(DeckOf(match, 0).size(), 30u);
}

TEST(DeckSources, CopiesBeyondTheRaritysLimitAreDroppedFromTheEnd) {
    auto setup = SinglePlayer();
    setup.hostDeck = {101, 107, 101, 102, 107, 101, 103, 104};
    // Two copies of 101 and one of 107 may stay. The 107 at index 4 and the 101 at index 5 go, and
    // the rest keep their order.
    EXPECT_THAT(DeckOf(TestMatch(setup), 0), ElementsAre(101, 107, 101, 102, 103, 104));
}

TEST(DeckSources, TheGuestsOneSubmissionReplacesTheMirroredDeck) {
    auto setup = TwoPeers();
    // With no deck of its own the guest is given a copy of the host's, which is what SquireDeck()
    // stands for in the checks below.
    setup.guestDeck = {};
    TestMatch match(setup);
    const auto submit = [&](const std::vector<std::uint16_t>& ids) {
        match.Guest().Match()->messenger.Send(wire::RPC_SubmitClientDeck, ids);
        match.Settle();
    };

    // Neither id is a known card, so the mirrored deck stays, and the attempt does not use up the
    // guest's one submission.
    submit({7, 60000});
    EXPECT_EQ(DeckOf(match, 1), SquireDeck()) << "nothing known is left";
    // The unknown 7 is dropped and the other six are accepted. The submission after it comes too
    // late to count.
    submit({140, 7, 141, 142, 143, 144, 145});
    submit({150, 151, 152, 153, 154, 155});
    EXPECT_THAT(DeckOf(match, 1), ElementsAre(140, 141, 142, 143, 144, 145));
    // The hand was dealt again from the new deck, and both peers must agree on it.
    EXPECT_GE(ToInt(match.Guest().OwnHand()[0]), 140);
    EXPECT_EQ(match.Guest().OwnHand(), match.Host().Match()->hands.Of(1));

    match.Restart();
    match.RunToMulligan();
    // An empty mulligan swaps nothing, but it is enough to close the time in which a deck can be
    // submitted.
    match.Guest()->RequestMulligan({});
    submit({150, 151, 152, 153, 154, 155});
    EXPECT_EQ(DeckOf(match, 1), SquireDeck()) << "after the mulligan";
}

} // namespace
} // namespace tessivar
