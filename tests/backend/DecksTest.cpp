/*
 * Checks the rules for building a deck and the way decks travel between a device and the database.
 * Edits are made on a DeckData copy and take effect when SaveDeckAsync stores them, after which
 * the local list follows the database. Other tests cover lost connections, two devices that edit
 * the same deck, validation against the owned cards, and the grants that give a new player a first
 * deck.
 */
#include "content/decks/StarterDeckConfigSO.h"
#include "support/backend/TestPlayer.h"

#include <gmock/gmock.h>

namespace tessivar {
namespace {

struct Decks : testing::Test {
    TestCloud cloud;
    TestPlayer player{cloud};
    UserDataManager& data = player.Data();
    const StarterDeckConfigSO& starters = *StarterDeckConfigSO::Shipped();
};

// Two copies of a card are allowed, but only one if it is legendary, so the same deck refuses a
// second legendary 7 and still accepts an ordinary one.
TEST_F(Decks, AddingStopsAtTheCopyLimitAndTheModesSize) {
    DeckData deck;
    EXPECT_TRUE(deck.AddCard(7));
    EXPECT_FALSE(deck.CanAddCard(7, Rarity::Legendary));
    EXPECT_TRUE(deck.AddCard(7));
    EXPECT_FALSE(deck.AddCard(7));

    // Fills up to 20 cards directly, past the copy check of AddCard. With 20 cards there is room
    // in the normal mode, while the speed mode counts the deck as full and valid.
    deck.cards.resize(20, 1);
    EXPECT_TRUE(deck.CanAddCard(8));
    SpeedModeConfig::SetEnabled(true);
    EXPECT_FALSE(deck.CanAddCard(8));
    EXPECT_TRUE(deck.IsValidForCurrentMode() && !deck.IsValid());
}

TEST_F(Decks, TheListChangesOnlyOnceTheDatabaseHas) {
    DeckData deck = player.Await(data.CreateDeckAsync("Mine")).value();
    EXPECT_THAT(deck.id, testing::MatchesRegex("[0-9a-f]{8}"));
    data.SetSelectedDeck(deck.id);
    // An id that is not in the list is ignored; the stored selection checked near the end is still
    // the first deck.
    data.SetSelectedDeck("unknown");
    EXPECT_FALSE(player.Await(data.SelectDeckAsync(deck.id))) << "it is not full";
    player.RunFor(0.1);

    deck.AddCard(100);
    player.calls.FailCall(1);
    EXPECT_TRUE(player.Await(data.SaveDeckAsync(deck)))
        << "a request lost on its way is looked up and sent again";
    EXPECT_EQ(data.SelectedDeck()->CardCount(), 1);

    // Without an answer it cannot know whether the deck was stored, so it waits for the server.
    player.calls.SetOffline(true);
    const auto other = data.CreateDeckAsync("Other");
    player.RunFor(60);
    // After a minute offline the operation is still pending, neither failed nor shown in the list.
    EXPECT_FALSE(other.IsCompleted());
    ASSERT_EQ(data.Decks().size(), 1u);
    player.calls.SetOffline(false);
    EXPECT_TRUE(player.Await(other).has_value());
    // Two decks, not three: the request that was repeated after the connection came back created
    // "Other" only once.
    EXPECT_EQ(cloud.List(player.Path("/decks")).size(), 2u);

    EXPECT_EQ(cloud.Get(player.Path())["selectedDeckId"], Value(deck.id));
    EXPECT_TRUE(player.Await(data.DeleteDeckAsync(deck.id)));
    EXPECT_TRUE(data.Decks().size() == 1 && cloud.List(player.Path("/decks")).size() == 1);
    // Deleting the selected deck clears the selection instead of moving it to the deck that is
    // left.
    EXPECT_EQ(cloud.Get(player.Path())["selectedDeckId"], Value(""));
}

// Two devices of one player edit the same deck: neither erases what the other stored, and an edit of a deck
// that the other deleted does not bring it back.
TEST_F(Decks, TwoDevicesKeepEachOthersEditsAndDeletions) {
    const DeckData created = player.Await(data.CreateDeckAsync("Mine")).value();
    TestPlayer other(cloud);
    // Each device's operations run on its own runtime.
    const auto save = [](TestPlayer& device, DeckData deck) {
        // Makes the given device's runtime the current one until the call has been awaited, since
        // two players exist side by side here.
        const auto scope = device.Enter();
        return device.Await(device.Data().SaveDeckAsync(std::move(deck)));
    };
    // Copied before the rename, so this copy still says "Mine". Saving it must send only the
    // changed cards and leave the new name standing.
    DeckData there = *other.Data().FindDeck(created.id);
    DeckData here = created;
    const auto stored = [&] { return cloud.Get(player.Path("/decks/" + created.id)); };

    here.name = "Renamed";
    ASSERT_TRUE(save(player, here));
    there.cards = {100, 100, 101};
    EXPECT_TRUE(save(other, there));
    const DeckData& listed = *other.Data().FindDeck(created.id);
    EXPECT_EQ(std::pair(listed.name, listed.cards),
              std::pair(std::string("Renamed"), std::vector{100, 100, 101}));
    EXPECT_EQ(std::pair(stored()["name"], stored()["cards"]),
              std::pair(Value("Renamed"), Value(ValueArray{100, 100, 101})));

    // Both devices have now changed the cards. The later save wins for a field that it edited
    // itself, so {102} replaces the other list as a whole.
    here.cards = {102};
    EXPECT_TRUE(save(player, here)) << "what this one changed is its own";
    EXPECT_EQ(stored()["cards"], Value(ValueArray{102}));

    {
        const auto scope = other.Enter();
        EXPECT_TRUE(other.Await(other.Data().DeleteDeckAsync(created.id)));
    }
    here.name = "Again";
    EXPECT_FALSE(save(player, here));
    EXPECT_TRUE(cloud.List(player.Path("/decks")).empty()) << "the deleted deck does not come back";
    EXPECT_TRUE(player.Logged("no longer applies"));
}

// CreateNew makes a deck only in memory, with an id the list does not know. Saving writes it to
// the database without adding it to the list.
TEST_F(Decks, AnUnlistedDeckIsStoredButNotListed) {
    DeckData elsewhere = DeckData::CreateNew("Elsewhere");
    EXPECT_TRUE(player.Await(data.SaveDeckAsync(elsewhere)));
    EXPECT_TRUE(data.Decks().empty());
    EXPECT_EQ(cloud.Get(player.Path("/decks/" + elsewhere.id))["name"], Value("Elsewhere"));
}

// Card 12 breaks two rules at once, with three copies where two are allowed and only two owned.
// Validation goes on after the first problem and reports all four.
TEST_F(Decks, ValidationReportsEveryProblem) {
    data.Collection()->AddCard(12, 2);
    EXPECT_THAT(data.ValidateDeck({.cards = {12, 5, 12, 12}}).errors,
                testing::ElementsAre("Deck must have 30 cards (current: 4)",
                                     "Card #12 exceeds max copies (3)",
                                     "Card #12 not owned enough (need: 3, owned: 2)",
                                     "Card #5 not owned enough (need: 1, owned: 0)"));
}

TEST_F(Decks, TheStarterGrantTopsUpCardsAndCurrencies) {
    const auto& water = *starters.GetDeckByElement("Water");
    CardCounts expected = CountCopies(water.cardIds);
    // Owning one copy beforehand must reduce what is granted, so that the deck's count is reached
    // and not exceeded.
    data.Collection()->AddCard(water.cardIds.front(), 1);
    // Three copies are more than a deck may hold. The surplus has to survive the grant, so the
    // expected count is raised to 3 in the same statement.
    data.Collection()->AddCard(water.cardIds.back(), expected[water.cardIds.back()] = 3);
    player.Profile().gold = 40;
    // Gold is raised from 40 to the starter amount, while dust already 250 above its starter
    // amount is not cut back.
    player.Profile().dust = starters.starterDust + 250;

    // The element is matched without regard to case: "water" finds the deck listed as "Water".
    ASSERT_TRUE(player.Await(data.GrantStarterContentAsync("water")));
    EXPECT_EQ(data.SelectedDeck()->cards, water.cardIds);
    EXPECT_TRUE(data.ValidateDeck(*data.SelectedDeck()).IsValid());
    EXPECT_EQ(data.Collection()->OwnedCards(), expected);
    EXPECT_EQ(player.Profile().gold, starters.starterGold);
    EXPECT_EQ(player.Profile().dust, starters.starterDust + 250);
}

// Both kinds of grant are run twice. Gold and collection are emptied in between, so anything paid
// a second time would show up as more than zero.
TEST_F(Decks, DeletingEveryDeckBringsBackOnlyTheDeck) {
    for (const bool basic : {false, true}) {
        const auto grant = [&] {
            return player.Await(basic ? data.GrantBasicDeckAsync() : data.GrantStarterContentAsync());
        };
        ASSERT_TRUE(grant());
        player.Profile().gold = 0;
        data.Collection()->cards.clear();
        player.Await(data.DeleteDeckAsync(data.SelectedDeck()->id));

        ASSERT_TRUE(grant());
        EXPECT_TRUE(data.SelectedDeck()->IsValid());
        EXPECT_EQ(player.Profile().gold, 0);
        EXPECT_EQ(data.Collection()->TotalCardCount(), 0);
    }
}

} // namespace
} // namespace tessivar
