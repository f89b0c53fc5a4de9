/*
 * Tests how starter and opponent decks are picked, then the turn times of speed mode and the
 * scripted tutorial opponent. Two helpers build decks that differ in size, element or difficulty,
 * because a deck needs thirty cards to be eligible. Lookups return pointers into the config's own
 * list, so the tests compare addresses and the config must outlive the results.
 */
#include "content/decks/AIDeckPoolSO.h"
#include "content/decks/SpeedModeConfig.h"
#include "content/decks/StarterDeckConfigSO.h"
#include "content/decks/TutorialDeck.h"
#include "support/runtime/TemporaryFolder.h"
#include "support/runtime/TestRuntime.h"

#include <gmock/gmock.h>

namespace tessivar {
namespace {

using testing::ElementsAre;
using testing::Pair;

// The given cards, then copies of card 100 up to the size.
StarterDeckEntry Starter(std::string element, std::vector<int> cards, int size = 30) {
    // Resizing pads with card 100 but would also cut a list longer than the size. Three given
    // cards leave 27 copies.
    cards.resize(size, 100);
    return {.element = std::move(element), .cardIds = std::move(cards)};
}

AIDeckPoolSO::AIDeckEntry Opponent(std::string id, AIDifficulty difficulty, int copies = 30) {
    return {.deckId = std::move(id), .element = "Fire", .difficulty = difficulty, .cards = {{100, copies}}};
}

TEST(StarterDecks, OnlyDecksOfThirtyCardsCount) {
    TestRuntime runtime;
    const StarterDeckConfigSO config{.starterDecks = {Starter("Fire", {102, 101, 101}),
                                                      Starter("Dark", {103}, 29), Starter("Water", {101})}};

    // Elements are compared without regard to case.
    EXPECT_EQ(config.GetDeckByElement("wATER"), &config.starterDecks[2]);
    EXPECT_EQ(config.GetDeckByElement("Dark"), nullptr);
    // Ids come in order of first appearance. Card 103 is absent because its deck has 29 cards.
    EXPECT_THAT(config.GetAllUniqueCardIds(), ElementsAre(102, 101, 100));
    // The amount is the largest number of copies in one deck, not the sum: card 100 occurs 27
    // times in Fire and 29 times in Water, which gives 29.
    EXPECT_THAT(config.GetCardGrantAmounts(), ElementsAre(Pair(100, 29), Pair(101, 2), Pair(102, 1)));

    EXPECT_EQ(StarterDeckConfigSO{}.ValidDeckCount(), 0);
    EXPECT_TRUE(runtime.Logged("No valid decks!"));
}

TEST(StarterDecks, AnAssetWithoutStarterDecksKeepsItsFiveEmptySlots) {
    // Leaving the list out keeps the five default slots, while an authored empty list replaces
    // them with none. In the last text the empty object takes a slot and the null does not.
    const struct {
        const char* text;
        std::size_t slots;
    } cases[] = {
        {R"({"deckSize": 30})", 5}, {R"({"starterDecks": []})", 0}, {R"({"starterDecks": [{}, null]})", 1}};
    for (const auto& [text, slots] : cases) {
        TestRuntime runtime;
        runtime.assets.Put("Decks/StarterDecks.json", text);
        const auto* config = StarterDeckConfigSO::Shipped();
        ASSERT_NE(config, nullptr) << text;
        EXPECT_EQ(config->StarterDecks().size(), slots) << text;
        EXPECT_EQ(config->ValidDeckCount(), 0) << text;
    }
}

TEST(AIDeckPool, TheRatingDecidesTheOddsOfEachDifficultyAndTheSkill) {
    TestRuntime runtime;
    using enum AIDifficulty;
    // With one deck per difficulty, the share of a deck is the share of its difficulty.
    const AIDeckPoolSO pool{
        .decks = {Opponent("easy", Easy), Opponent("normal", Normal), Opponent("hard", Hard)}};
    // Ratings sit on both sides of the limits 400, 800 and 1200. What easy and hard leave over
    // goes to normal, so 0.7 at 399 and 0.6 at 800.
    const struct {
        int rating;
        double easy, hard;
        float minSkill, maxSkill;
    } bands[] = {
        {399, 0.3, 0, 0.3f, 0.5f}, {400, 0.3, 0, 0.6f, 0.8f},  {799, 0.3, 0, 0.6f, 0.8f},
        {800, 0, 0.4, 0.8f, 0.9f}, {1199, 0, 0.4, 0.8f, 0.9f}, {1200, 0, 1, 0.95f, 1},
    };
    // For a share of 0.4 the standard deviation over 2000 draws is about 0.011, so the tolerance
    // of 0.04 leaves more than three of them.
    constexpr int Draws = 2000;
    for (const auto& band : bands) {
        std::map<AIDifficulty, double> share;
        for (int i = 0; i < Draws; ++i) {
            share[pool.GetDeckForRating(band.rating)->difficulty] += 1.0 / Draws;
            const float skill = AIDeckPoolSO::GetSkillLevelForRating(band.rating);
            ASSERT_TRUE(skill >= band.minSkill && skill <= band.maxSkill) << band.rating << ": " << skill;
        }
        // A difficulty that was never drawn has no entry yet, and the map's operator[] then
        // supplies 0.
        EXPECT_NEAR(share[Easy], band.easy, 0.04) << band.rating;
        EXPECT_NEAR(share[Hard], band.hard, 0.04) << band.rating;
    }
}

TEST(AIDeckPool, AnInvalidDeckIsFoundByItsIdentifierButNeverChosen) {
    TestRuntime runtime;
    using enum AIDifficulty;
    const AIDeckPoolSO pool{
        .decks = {Opponent("short", Hard, 29), Opponent("", Hard), Opponent("easy", Easy)}};

    // A rating of 1500 asks for a hard deck, but one has 29 cards and the other no identifier, so
    // the easy deck is taken.
    EXPECT_EQ(pool.GetDeckForRating(1500), &pool.decks[2]);
    EXPECT_EQ(pool.GetDeckByElement("fire"), &pool.decks[2]);
    EXPECT_EQ(pool.GetDeckById("short"), &pool.decks[0]);
    // Unlike elements, identifiers must match in case.
    EXPECT_EQ(pool.GetDeckById("Short"), nullptr);
    EXPECT_EQ(pool.GetDeckById(""), nullptr);
    EXPECT_EQ(AIDeckPoolSO{}.GetDeckForRating(0), nullptr);

    // A negative number of copies adds no cards and does not disturb the lines around it.
    const AIDeckPoolSO::AIDeckEntry lines{.cards = {{101, 2}, {102, -1}, {1003, 1}}};
    EXPECT_THAT(lines.ToCardIdList(), ElementsAre(101, 101, 1003));
}

TEST(SpeedMode, TurnsGrowFromSevenSecondsToThirty) {
    // Between the limits the time is the turn number plus 6, so turn 23 gives 29; turns below 1
    // count as the first.
    for (const auto& [turn, seconds] : {std::pair{-5, 7}, {1, 7}, {2, 8}, {23, 29}, {24, 30}, {99, 30}})
        EXPECT_EQ(SpeedModeConfig::GetTurnDuration(turn), seconds) << turn;
}

TEST(SpeedMode, TheSwitchIsOnDiskAtOnce) {
    const TemporaryFolder folder;
    TestRuntime runtime(1, folder.Path());
    // A stored 2 does not count as switched on.
    runtime.preferences.SetInt(SpeedModeConfig::PrefKey, 2);
    EXPECT_FALSE(SpeedModeConfig::IsEnabled());
    SpeedModeConfig::SetEnabled(true);

    // The first runtime is still alive here, so nothing it might write on closing can help:
    // SetEnabled itself must have saved the value.
    const TestRuntime nextRun(1, folder.Path());
    EXPECT_TRUE(SpeedModeConfig::IsEnabled());
}

TEST(TutorialDeck, TheScriptCoversTheOpponentsFirstFourTurns) {
    EXPECT_FALSE(TutorialDeck::TryGetAIAction(0));
    EXPECT_EQ(TutorialDeck::TryGetAIAction(2), TutorialAIAction::Rest());
    EXPECT_EQ(TutorialDeck::TryGetAIAction(4), TutorialAIAction::Summon(102, 5));
    EXPECT_FALSE(TutorialDeck::TryGetAIAction(5));
}

} // namespace
} // namespace tessivar
