/*
 * Exercises the path of an achievement from a reported game event through progress, completion and
 * saving to the claimed reward. The fixture tests run a small sample configuration, while the
 * ShippedAchievements tests check the real one, including its texts and its error messages. Game
 * events reach the manager as calls such as OnBattleWon, and the tests read the outcome from its
 * statuses, from the profile and from the cloud. Saving is delayed, so several tests let simulated
 * time pass before they look at stored values.
 */
#include "backend/progress/AchievementManager.h"
#include "backend/progress/CampaignManager.h"
#include "content/cards/CardContent.h"
#include "content/text/LocaleManager.h"
#include "support/backend/TestPlayer.h"

#include <gmock/gmock.h>

namespace tessivar {
namespace {

using enum AchievementCondition;
using testing::ElementsAre;

// Entries without a targetValue are completed by a single report. The entry "decks" counts the
// same deck edits as "deck" but depends on it, which lets the tests watch a successor appear and
// disappear.
const AchievementConfigSO Sample{{
    {.achievementId = "wins", .condition = WinCount, .targetValue = 10},
    {.achievementId = "pvp", .condition = PvpWinCount, .targetValue = 6},
    {.achievementId = "perfect", .condition = PerfectWin, .targetValue = 2},
    {.achievementId = "fast", .condition = FastWin, .targetValue = 10},
    {.achievementId = "rating", .condition = ReachRating, .targetValue = 400},
    {.achievementId = "deck", .condition = BuildDeck, .rewards = {{RewardType::Gold, 50}}},
    {.achievementId = "decks", .condition = BuildDeck, .targetValue = 5, .prerequisiteId = "deck"},
    // A reward that the server refuses to store.
    {.achievementId = "craft", .condition = CraftCard, .rewards = {{RewardType::Gold, -1000}}},
}};

// The members are built in the order of their declaration: the player needs the cloud, and the
// manager comes from the player.
struct Achievements : testing::Test {
    Achievements() {
        // Subscribing comes before Initialize, so that a completion found while loading would be
        // recorded too.
        achievements.OnAchievementCompleted.Subscribe(
            player.root, [this](const std::string& id, const AchievementDef&) { completed.push_back(id); });
        achievements.Initialize();
    }
    // Reads what reached the cloud, not what the manager holds in memory, and is null for an id
    // without stored progress.
    Value Stored(const char* id) { return cloud.Get(player.Path())["achievementProgress"][id]; }

    TestCloud cloud;
    TestPlayer player{cloud};
    AchievementManager& achievements = player.Replace<AchievementManager>(&Sample);
    std::vector<std::string> completed;
};

// The win goals take their totals from the profile's statistics: 6 + 4 = 10 completes "wins" at
// the first report. "pvp" already has its 6 wins by then but waits for a report of a PvP win.
TEST_F(Achievements, WinsCompleteEachGoalOnceAndProgressNeverFalls) {
    player.Data().StatsData()->pvpWins = 6;
    player.Data().StatsData()->pveWins = 4;
    achievements.OnBattleWon(11, false, 0);
    EXPECT_THAT(completed, ElementsAre("wins"));
    // Ten turns still count as fast where eleven did not. The perfect goal needs two wins whose
    // last argument is 0, which are the first and the third report, so it completes last.
    achievements.OnBattleWon(10, true, 3);
    achievements.OnBattleWon(10, true, 0);
    EXPECT_THAT(completed, ElementsAre("wins", "pvp", "fast", "perfect"));

    achievements.OnRatingChanged(300);
    // A drop to 200 must not replace the best value: 300 of 400 stays at 0.75, also after the
    // status is rebuilt by Initialize.
    achievements.OnRatingChanged(200);
    achievements.Initialize();
    EXPECT_FLOAT_EQ(achievements.GetStatus("rating")->ProgressRatio(), 0.75f);
    EXPECT_TRUE(achievements.CanClaim("fast"));
}

// Three reports at intervals of 1.9 seconds span 5.7 seconds without one server call, so the wait
// runs from the latest report. Initialize must neither lose the unsaved count nor trigger a save
// of its own.
TEST_F(Achievements, ProgressIsSavedOnceAfterTheLastReportEvenAcrossAnInitialize) {
    const int callsBefore = player.calls.CallCount();
    int saves = 0;
    player.Data().OnProfileUpdated.Subscribe(player.Data(), [&](const UserProfileData&) { ++saves; });
    for (int edit = 0; edit < 3; ++edit) {
        achievements.OnDeckEdited();
        achievements.Initialize();
        player.RunFor(1.9);
    }
    EXPECT_EQ(player.calls.CallCount(), callsBefore);
    player.RunFor(5);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(Stored("decks"), Value(3));
}

// The edit leaves progress that has not been saved when the profile is reset. Time then runs on,
// so that a save still waiting would show up in the new profile.
TEST_F(Achievements, NothingOfTheOldProfileReachesTheOneThatReplacesIt) {
    achievements.OnDeckEdited();
    ASSERT_TRUE(player.Await(player.Data().ResetAllDataAsync()));
    EXPECT_FALSE(player.Await(achievements.ClaimReward("deck")));
    player.RunFor(3);
    achievements.Initialize();
    EXPECT_TRUE(Stored("deck").IsNull());
    EXPECT_EQ(achievements.GetCompletedCount(), 0);
}

TEST_F(Achievements, OverlappingClaimsPayOnceAndKeepTheSuccessorVisible) {
    // The reference is kept across both Initialize calls below, so it relies on the manager
    // updating its status objects in place.
    const AchievementStatus& successor = *achievements.GetStatus("decks");
    EXPECT_FALSE(player.Await(achievements.ClaimReward("deck")));
    achievements.OnDeckEdited();
    // Completing "deck" shows its successor at once, but Initialize works visibility out again and
    // hides it until "deck" has been claimed.
    EXPECT_TRUE(successor.isVisible);
    achievements.Initialize();
    EXPECT_FALSE(successor.isVisible);
    EXPECT_EQ(achievements.GetUnclaimedCount(), 1);

    // The first claim is started but not awaited, so the Initialize and the second claim fall into
    // the time while it is running. The gold must be 50, not 100.
    const auto first = achievements.ClaimReward("deck");
    achievements.Initialize();
    EXPECT_FALSE(player.Await(achievements.ClaimReward("deck")));
    EXPECT_TRUE(player.Await(first));
    EXPECT_EQ(cloud.Get(player.Path())["gold"], Value(50));
    EXPECT_TRUE(successor.isVisible);
}

// An achievement may be marked as claimed only when its grant succeeds; otherwise the player would
// lose the reward with no way to ask again.
TEST_F(Achievements, AGrantThatWasRefusedLeavesTheAchievementClaimable) {
    achievements.OnCardCrafted();
    EXPECT_FALSE(player.Await(achievements.ClaimReward("craft")));
    EXPECT_TRUE(achievements.CanClaim("craft"));
    EXPECT_THAT(player.Profile().claimedAchievements, testing::IsEmpty());
    EXPECT_TRUE(player.Logged("RewardService grant failed for 'craft'"));
}

// Plays through the shipped content to prove that no achievement is out of reach. The loop over
// the stages ends when the campaign reports an empty current stage.
TEST(ShippedAchievements, APlayerWhoDoesEverythingCompletesAndClaimsThemAll) {
    TestCloud cloud;
    TestPlayer player(cloud);
    auto& data = player.Data();
    auto& campaign = CampaignManager::Instance();
    auto& achievements = AchievementManager::Instance();
    achievements.Initialize();

    for (std::string stage; !(stage = campaign.GetCurrentStageId()).empty();) {
        EXPECT_FALSE(achievements.IsCompleted("campaign"));
        achievements.OnStageClear(stage, player.Await(campaign.RecordStageClear(stage, 1)).value().stars);
    }
    for (int match = 0; match < 100; ++match) {
        // The result has to be recorded first, because OnBattleWon reads the win counts from the
        // statistics and the next call needs the updated rating.
        player.Await(data.RecordGameResultAsync(true, player.Profile().rating, false));
        achievements.OnBattleWon(9, true, 0);
        achievements.OnRatingChanged(player.Profile().rating);
    }
    player.Profile().dust = 1'000'000;
    for (const auto& card : CardContent::GetAllCards())
        for (int copy = 0; copy < (card.rarity == Rarity::Legendary ? 1 : 2); ++copy)
            player.Await(data.CraftCardAsync(card.cardId, card.rarity));
    achievements.OnDeckEdited();

    // GetAll must list the whole shipped configuration, or the claims below would silently skip an
    // entry.
    EXPECT_EQ(std::ssize(achievements.GetAll()), AchievementConfigSO::Shipped()->Count());
    for (const auto* status : achievements.GetAll())
        EXPECT_TRUE(player.Await(achievements.ClaimReward(status->def->achievementId)))
            << status->def->achievementId;
}

TEST(ShippedAchievements, AMalformedFileNamesTheAchievementAndTheField) {
    // The three files show an unknown key, an unknown enum value and a repeated id. The misspelt
    // key is deliberate.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"achievements": [{"achievementId": "wins", "targetVaule": 3}]})",
         "achievements[0] (achievementId wins).targetVaule: unknown field"},
        {R"({"achievements": [{"achievementId": "wins", "rewards": [{"type": "Silver"}]}]})",
         "achievements[0] (achievementId wins).rewards[0].type: \"Silver\" is not one of its values"},
        {R"({"achievements": [{"achievementId": "wins"}, {"achievementId": "wins"}]})",
         "achievements: the id \"wins\" is empty or used twice"},
    };
    for (const auto& [text, error] : cases) {
        // A new runtime for each text keeps its errors apart, so that ElementsAre can demand
        // exactly one message, holding both the file's path and the place of the mistake.
        TestRuntime runtime;
        runtime.assets.Put("Achievements/AchievementConfig.json", text);
        EXPECT_EQ(AchievementConfigSO::Shipped(), nullptr) << text;
        EXPECT_THAT(runtime.errors,
                    ElementsAre(testing::AllOf(testing::HasSubstr("Achievements/AchievementConfig.json"),
                                               testing::HasSubstr(error))));
    }
}

TEST(ShippedAchievements, CoverEveryConditionWithTextsAndRewardsThatCanBeShown) {
    TestRuntime runtime;
    const auto& locale = runtime.scenes.Persistent().Add<LocaleManager>();
    const auto* config = AchievementConfigSO::Shipped();
    ASSERT_NE(config, nullptr);
    // Going through the enum makes a newly added condition fail here until some achievement uses
    // it.
    for (const auto condition : EnumValues<AchievementCondition>())
        EXPECT_FALSE(config->GetByCondition(condition).empty()) << EnumName(condition);

    for (const auto& def : config->achievements) {
        SCOPED_TRACE(def.achievementId);
        for (const auto language : {GameLanguage::En, GameLanguage::Ko})
            EXPECT_TRUE(locale.Texts(language).contains(def.titleKey) &&
                        locale.Texts(language).contains(def.descriptionKey));
        // Each achievement must have one to four rewards, none of them a profile icon, and a card
        // reward must name a card that exists.
        EXPECT_THAT(def.rewards.size(), testing::AllOf(testing::Ge(1u), testing::Le(4u)));
        for (const auto& reward : def.rewards) {
            EXPECT_NE(reward.type, RewardType::ProfileIcon);
            EXPECT_TRUE(reward.type != RewardType::Card || CardContent::TryGetDef(reward.cardId));
        }
    }
}

} // namespace
} // namespace tessivar
