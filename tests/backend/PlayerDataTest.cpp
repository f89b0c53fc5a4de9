/*
 * Checks what a player's data turns into in the cloud and what comes back from it, through
 * restarts, migrations, damaged records, overlapping loads, resets and rewards. UserDataManager
 * holds the profile, collection, decks and statistics in memory after a load and stores them as
 * separate documents. Tests change those documents behind its back and reload, make a chosen call
 * fail, or sign out midway, then compare memory with what is stored.
 */
#include "backend/account/AuthManager.h"
#include "platform/runtime/Text.h"
#include "support/backend/TestPlayer.h"

#include <gmock/gmock.h>

namespace tessivar {
namespace {

using namespace std::chrono;

// A load reads the profile, the collection, the decks and the statistics, in this order.
constexpr int StatsRead = 4;

struct PlayerData : testing::Test {
    bool Reload() { return player.Await(data.LoadUserDataAsync(data.UserId())); }

    // The keys have to match exactly, in any order, so one added to or dropped from a record fails
    // here. An empty suffix is the profile itself.
    void ExpectKeys(const std::string& suffix, std::string_view expected) {
        const auto document = cloud.Get(player.Path(suffix));
        std::vector<std::string_view> keys;
        for (const auto& [key, value] : document.fields)
            keys.push_back(key);
        EXPECT_THAT(keys, testing::UnorderedElementsAreArray(Split(expected, ' '))) << suffix;
    }

    TestCloud cloud;
    TestPlayer player{cloud};
    UserDataManager& data = player.Data();
};

TEST_F(PlayerData, ANewPlayerGetsThreeDocumentsWithTheStoredKeys) {
    EXPECT_TRUE(data.IsNewUser() && data.NeedsOnboarding());
    EXPECT_TRUE(cloud.List(player.Path("/decks")).empty());
    ExpectKeys("",
               "displayName createdAt lastLoginAt totalGames wins losses rating gold gems dust freePacks "
               "gachaPity selectedDeckId tutorialCompleted lobbyTutorialDone profileIconId basicDeckGranted "
               "starterDeckGranted pveClearedStages tosAccepted tosAcceptedAt tosVersion marketingConsent "
               "nicknameChangedAt campaignStars shopUnlocked pvpUnlocked freePveUnlocked campaignCompleted "
               "claimedStarMilestones achievementProgress claimedAchievements totalWins pvpWins "
               "currentWinStreak bestWinStreak craftCount perfectWins");
    ExpectKeys("/data/collection", "cards updatedAt");
    ExpectKeys("/data/stats",
               "season seasonHighestRating pvpWins pvpLosses pveWins pveLosses currentStreak "
               "bestWinStreak seasonBestWinStreak totalCardsPlayed totalUnitsKilled totalDamageDealt "
               "totalSpellsCast totalManaSpent elementUsage mostPlayedElement updatedAt");
    ExpectKeys("/decks/" + player.Await(data.CreateDeckAsync("Mine")).value().id,
               "id name cards createdAt updatedAt");

    const auto profile = cloud.Get(player.Path());
    EXPECT_EQ(profile["displayName"], Value("Guest"));
    EXPECT_EQ(profile["tosAcceptedAt"], Value(Timestamp()));
    EXPECT_EQ(profile["gachaPity"],
              Value(ValueMap{{"epicPity", 0}, {"legendaryPity", 0}, {"totalPacks", 0}}));
}

TEST_F(PlayerData, EverythingSavedSurvivesARestart) {
    player.FinishOnboarding("미라");
    // These edits are made in memory; the two awaited calls below save them along with their own
    // changes.
    auto& profile = player.Profile();
    profile.gachaPity = {3, 17, 40};
    profile.campaignStars["ch1_s1"] = 2;
    profile.claimedStarMilestones = {5, 10};
    profile.claimedAchievements = {"wins_1"};
    player.Await(data.GrantPveRewardAsync("Fire", 2, true));
    player.Await(data.RecordGameResultAsync(true, 0, false, {.deckElement = "Water"}));

    TestPlayer restarted(cloud);
    EXPECT_FALSE(restarted.Data().IsNewUser() || restarted.Data().NeedsOnboarding());
    // A login stamps its own time, so this field is evened out before the whole profiles are
    // compared.
    profile.lastLoginAt = restarted.Profile().lastLoginAt;
    EXPECT_EQ(restarted.Profile(), profile);
    EXPECT_EQ(restarted.Data().Decks(), data.Decks());
    EXPECT_EQ(restarted.Data().Collection()->cards, data.Collection()->cards);
    EXPECT_EQ(restarted.Data().StatsData()->elementUsage, (UserStatsData::ElementUsage{{"Water", 1}}));
    EXPECT_EQ(restarted.services.Find<IPlayerDecks>()->DecksForBattle().decks.at(0).id,
              profile.selectedDeckId);
}

TEST_F(PlayerData, OlderAccountsAreMigratedAndUnknownKeysKept) {
    // Set replaces the whole document. A rating of 1000 without any game played is taken back to
    // 0, while the gold and a key the game does not know stay.
    cloud.Set(player.Path(), {{"rating", 1000}, {"gold", 5}, {"supportNote", "kept"}});
    ASSERT_TRUE(Reload());
    EXPECT_EQ(player.Profile().gold, 5);
    EXPECT_EQ(cloud.Get(player.Path())["rating"], Value(0));
    EXPECT_EQ(cloud.Get(player.Path())["supportNote"], Value("kept"));

    // With games played the 1000 counts, and the missing statistics are built from the profile: 7
    // wins, 5 losses, highest rating 1000.
    cloud.Set(player.Path(), {{"rating", 1000}, {"totalGames", 12}, {"wins", 7}, {"losses", 5}});
    cloud.Delete(player.Path("/data/stats"));
    ASSERT_TRUE(Reload());
    const auto stats = cloud.Get(player.Path("/data/stats"));
    EXPECT_EQ(stats["pvpWins"], Value(7));
    EXPECT_EQ(stats["pvpLosses"], Value(5));
    EXPECT_EQ(stats["seasonHighestRating"], Value(1000));
}

TEST_F(PlayerData, AnUnreadableProfileFailsTheLoadAndIsLeftAlone) {
    // One field of the wrong type fails the whole load, and the document must stay exactly as it
    // is, without even a new login time.
    const ValueMap damaged{{"gold", "plenty"}, {"gems", 9}};
    cloud.Set(player.Path(), damaged);
    EXPECT_FALSE(Reload());
    EXPECT_FALSE(data.IsLoaded());
    EXPECT_EQ(cloud.Get(player.Path()).fields, damaged);
}

TEST_F(PlayerData, StatisticsThatCouldNotBeReadAreNeverOverwritten) {
    cloud.Merge(player.Path("/data/stats"), {{"pvpWins", 40}});
    // The load succeeds without the statistics, but then they must not be saved: counted from
    // zero, the win would turn the stored 40 into 1.
    player.calls.FailCall(StatsRead);
    ASSERT_TRUE(Reload());
    player.Await(data.RecordGameResultAsync(true, 0, false));
    EXPECT_EQ(cloud.Get(player.Path("/data/stats"))["pvpWins"], Value(40));

    ASSERT_TRUE(Reload());
    player.Await(data.RecordGameResultAsync(true, 0, false));
    EXPECT_EQ(cloud.Get(player.Path("/data/stats"))["pvpWins"], Value(41));
}

TEST_F(PlayerData, AnOvertakenLoadIsDropped) {
    player.FinishOnboarding();
    int loads = 0;
    data.OnDataLoaded.Subscribe(player.root, [&] { ++loads; });
    // Started but not awaited, so the reload overtakes it. The reload alone may announce its data,
    // and the deck must not appear twice.
    const auto overtaken = data.LoadUserDataAsync(data.UserId());
    EXPECT_TRUE(Reload());
    EXPECT_FALSE(player.Await(overtaken));
    EXPECT_EQ(data.Decks().size(), 1u);

    // Here no newer load takes over; signing out alone must drop this one and clear what was
    // loaded before.
    const auto interrupted = data.LoadUserDataAsync(data.UserId());
    AuthManager::Instance().SignOut();
    EXPECT_FALSE(player.Await(interrupted));
    EXPECT_FALSE(data.Profile() || data.Collection() || data.StatsData() || !data.Decks().empty());
    EXPECT_EQ(loads, 1);
    EXPECT_THAT(player.errors, testing::IsEmpty());
}

TEST_F(PlayerData, DecksLoadOldestFirstAndAnUnusableIdTakesTheDocumentsName) {
    const Timestamp noon = sys_days(2025y / May / 1) + 12h;
    // Names run a, b, c but times run b, c, a, so the order must come from createdAt. The id ../x
    // is unusable and c has none, so both take the document's name.
    cloud.Set(player.Path("/decks/a"), {{"id", "../x"}, {"createdAt", noon + 5s}});
    cloud.Set(player.Path("/decks/b"), {{"id", "stored"}, {"createdAt", noon - 1s}});
    cloud.Set(player.Path("/decks/c"), {{"createdAt", noon}});
    ASSERT_TRUE(Reload());
    const auto named = [](const char* id) { return testing::Field(&DeckData::id, id); };
    EXPECT_THAT(data.Decks(), testing::ElementsAre(named("stored"), named("c"), named("a")));
}

TEST_F(PlayerData, EachSaveWritesAndAnnouncesItsOwnRecordAndNeedsIt) {
    ASSERT_TRUE(Reload());
    int profiles = 0, collections = 0, stats = 0;
    data.OnProfileUpdated.Subscribe(player.root, [&](const UserProfileData&) { ++profiles; });
    data.OnCollectionUpdated.Subscribe(player.root, [&](const UserCollectionData&) { ++collections; });
    data.OnStatsUpdated.Subscribe(player.root, [&](const UserStatsData&) { ++stats; });
    const auto stored = [&](const char* suffix) { return cloud.Get(player.Path(suffix))["updatedAt"]; };
    const Value collectionBefore = stored("/data/collection");

    // Nothing has changed since the load, and each save still stores and announces its record.
    EXPECT_TRUE(player.Await(data.SaveCollectionAsync()));
    EXPECT_EQ(collections, 1);
    EXPECT_NE(stored("/data/collection"), collectionBefore);
    EXPECT_TRUE(player.Await(data.SaveStatsAsync()));
    EXPECT_EQ(stats, 1);
    EXPECT_TRUE(player.Await(data.SaveProfileAsync()));
    EXPECT_EQ(profiles, 1);

    AuthManager::Instance().SignOut();
    EXPECT_FALSE(player.Await(data.SaveProfileAsync()));
    EXPECT_FALSE(player.Await(data.SaveCollectionAsync()));
    EXPECT_FALSE(player.Await(data.SaveStatsAsync()));
    EXPECT_EQ(profiles + collections + stats, 3);
}

TEST_F(PlayerData, AResetStartsAfreshDespiteSavesAndKeepsTheMail) {
    player.FinishOnboarding();
    cloud.Set(player.Path("/mail/m"), {{"title", "Hello"}});
    const auto reset = data.ResetAllDataAsync();
    // The condition starts another profile save at each check until the reset ends, so saves and
    // deletions cross; none may bring the old account back.
    player.RunUntil([&] {
        data.SaveProfileAsync();
        return reset.IsCompleted();
    });
    EXPECT_TRUE(reset.Result());
    EXPECT_TRUE(data.IsNewUser() && data.Decks().empty() && data.Collection()->cards.empty());
    EXPECT_EQ(player.Profile().gold, 0);
    EXPECT_TRUE(cloud.List(player.Path("/decks")).empty());
    EXPECT_TRUE(cloud.Get(player.Path("/mail/m")).Exists());
}

TEST_F(PlayerData, AResetWhoseReloadFailsSaysSo) {
    // Counted for a player without decks, as the fixture makes. The calls before it go through,
    // yet the reset must still return false.
    constexpr int FirstReadAfterTheDeletions = 5;
    player.calls.FailCall(FirstReadAfterTheDeletions);
    EXPECT_FALSE(player.Await(data.ResetAllDataAsync()));
}

TEST_F(PlayerData, OnlyPvpAgainstAKnownOpponentMovesTheRating) {
    // A streak counts wins up and losses down and starts over at 1 or -1 when the outcome turns,
    // in PvP and PvE alike. The first loss leaves a rating of 0 where it is, while a win over an
    // equal opponent brings 20. An opponent rating of -1 means unknown, so that PvP win changes
    // nothing.
    const struct {
        bool won;
        int opponentRating;
        bool isPvE;
        int change, streak;
    } matches[] = {{false, 0, false, 0, -1}, {false, 0, true, 0, -2}, {true, 0, false, 20, 1},
                   {true, 900, true, 0, 2},  {true, -1, false, 0, 3}, {false, 900, false, 0, -1}};
    for (const auto& match : matches) {
        EXPECT_EQ(player.Await(data.RecordGameResultAsync(match.won, match.opponentRating, match.isPvE)),
                  match.change);
        EXPECT_EQ(data.StatsData()->currentStreak, match.streak);
    }
    ASSERT_TRUE(Reload());
    const auto& stats = *data.StatsData();
    // In PvP, rows 3 and 5 were won and 1 and 6 lost; in PvE, row 4 was won and 2 lost. Three wins
    // in six matches make the 50 percent below.
    EXPECT_EQ(std::tuple(stats.pvpWins, stats.pvpLosses, stats.pveWins, stats.pveLosses),
              std::tuple(2, 2, 1, 1));
    EXPECT_EQ(std::tuple(stats.bestWinStreak, stats.seasonHighestRating), std::tuple(3, 20));
    EXPECT_FLOAT_EQ(player.Profile().WinRate(), 50);
}

TEST_F(PlayerData, TheMostPlayedElementChangesOnlyWhenOvertaken) {
    UserStatsData stats;
    for (const char* element : {"Water", "Fire", "Fire", "Water"})
        stats.RecordMatch(true, true, 0, {.cardsPlayed = 9, .deckElement = element});
    // Water and Fire stand at two each here, and Water is named; the next match puts Fire ahead, 3
    // to 2.
    EXPECT_EQ(stats.mostPlayedElement, "Water");
    stats.RecordMatch(true, true, 0, {.cardsPlayed = 4, .deckElement = "Fire", .isValid = true});
    EXPECT_EQ(stats.mostPlayedElement, "Fire");
    // Records not marked isValid still count their element but not their cards, so the four nines
    // are left out.
    EXPECT_EQ(stats.totalCardsPlayed, 4);
}

TEST_F(PlayerData, AChallengePaysInFullOnlyOnItsFirstClear) {
    // Each row is difficulty, outcome and gold paid. A lost attempt does not use up the first
    // clear, so difficulty 3 still pays 200 on its first win and 30 on the repeat.
    const std::tuple<int, bool, int> attempts[] = {
        {3, false, 0}, {3, true, 200}, {3, true, 30}, {1, true, 50}, {4, true, 50}};
    for (const auto& [difficulty, won, gold] : attempts)
        EXPECT_EQ(player.Await(data.GrantPveRewardAsync("Fire", difficulty, won)), gold);
    EXPECT_EQ(player.Profile().gold, 330);
    // Bit 0 is difficulty 1 and bit 2 is difficulty 3. The win at 4 sets no bit, though its 50 is
    // part of the 330: 200 + 30 + 50 + 50.
    EXPECT_EQ(data.GetPveClearedMask("Fire"), 0b101);
    EXPECT_EQ(cloud.Get(player.Path())["pveClearedStages"]["Fire_3"], Value(true));
}

} // namespace
} // namespace tessivar
