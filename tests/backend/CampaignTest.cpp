/*
 * Plays a campaign of three stages in two chapters and checks stars, rewards, unlocking and star
 * milestones. A stage clear goes through RecordStageClear, which turns the number of turns into
 * stars, pays the rewards and opens what comes next. The star total then decides which milestones
 * can be claimed. Results are compared both in the profile and in the cloud record.
 */
#include "backend/progress/CampaignManager.h"
#include "net/MatchContext.h"
#include "support/backend/TestPlayer.h"

#include <gmock/gmock.h>

namespace tessivar {
namespace {

using enum RewardType;

// Three stars take 8 turns and two take 12.
const CampaignConfigSO TwoChapters{
    .chapters = {{.chapterId = "ch1",
                  .stages = {{.stageId = "ch1_s1", .rewards = {{Gold, 100}, {Card, 0, 105}}},
                             {.stageId = "ch1_s2", .aiBaseHp = 15, .rewards = {{Gold, 3}}}},
                  .unlockOnClear = UnlockType::Shop},
                 {.chapterId = "ch2",
                  .stages = {{.stageId = "ch2_s1", .rewards = {{Dust, 5}}}},
                  .unlockOnClear = UnlockType::Pvp}},
    .starMilestones = {{3, RewardEntry{Gems, 10}},
                       {4, RewardEntry{ProfileIcon, 0, 6}},
                       {6},
                       {9, RewardEntry{Pack, 1}}},
};

// Replace puts a manager with the small configuration above in place of the shipped campaign, so
// the sums in the tests stay easy to follow.
struct Campaign : testing::Test {
    // Expects the clear to be accepted: value() throws when no result comes back, as happens for
    // an unknown stage.
    StageResult Win(const char* stageId, int turns) {
        return player.Await(campaign.RecordStageClear(stageId, turns)).value();
    }

    TestCloud cloud;
    TestPlayer player{cloud};
    CampaignManager& campaign = player.Replace<CampaignManager>(&TwoChapters);
};

// Only more stars than before pay again, and then only in gold: 20 of 100 and 1 of 3. Cards and
// dust are paid once, so improving ch2_s1 from one star to three pays nothing. A worse repeat,
// such as 25 turns after 12, keeps the two stars.
TEST_F(Campaign, AFirstClearPaysInFullAndABetterOneAShareOfTheGold) {
    const struct {
        const char* stage;
        int turns, bestStars;
        std::vector<RewardEntry> rewards;
    } wins[] = {
        {"ch1_s1", 15, 1, {{Gold, 100}, {Card, 0, 105}}},
        {"ch1_s1", 12, 2, {{Gold, 20}}},
        {"ch1_s1", 25, 2, {}},
        {"ch1_s2", 9, 2, {{Gold, 3}}},
        {"ch1_s2", 8, 3, {{Gold, 1}}},
        {"ch2_s1", 30, 1, {{Dust, 5}}},
        {"ch2_s1", 1, 3, {}},
    };
    for (const auto& win : wins) {
        EXPECT_EQ(Win(win.stage, win.turns).rewards, win.rewards) << win.stage << " in " << win.turns;
        EXPECT_EQ(cloud.Get(player.Path())["campaignStars"][win.stage], Value(win.bestStars));
    }
    // The gold is 100 + 20 + 3 + 1 = 124, and the stars are the best of each stage, 2 + 3 + 3 = 8.
    EXPECT_EQ(player.Profile().gold, 124);
    EXPECT_EQ(player.Data().GetOwnedCardCount(105), 1);
    EXPECT_EQ(campaign.GetTotalStars(), 8);
    EXPECT_FALSE(player.Await(campaign.RecordStageClear("ch9_s9", 1)));
}

TEST_F(Campaign, StagesOpenInOrderAndChaptersUnlockTheirContent) {
    std::vector<UnlockType> unlocked;
    campaign.OnContentUnlocked.Subscribe(player.root, [&](UnlockType type) { unlocked.push_back(type); });
    // A refused start must leave the match context alone, or the next ordinary match would count
    // as a campaign stage.
    EXPECT_FALSE(campaign.StartStage("ch1_s2"));
    EXPECT_FALSE(MatchContext::IsCampaignStage());

    EXPECT_EQ(Win("ch1_s1", 20).nextStageId, "ch1_s2");
    // One of two stages is not enough: a chapter gives its unlock, and opens the next chapter,
    // once all its stages are cleared.
    EXPECT_FALSE(campaign.IsStageUnlocked("ch2_s1") || campaign.IsShopUnlocked());
    EXPECT_FLOAT_EQ(campaign.GetChapterProgress("ch1"), 0.5f);
    EXPECT_TRUE(campaign.StartStage("ch1_s2"));
    EXPECT_EQ(MatchContext::CampaignStageId(), "ch1_s2");
    EXPECT_EQ(MatchContext::AiBaseHp(), 15);

    Win("ch1_s2", 20);
    EXPECT_TRUE(campaign.IsStageUnlocked("ch2_s1") && campaign.IsShopUnlocked());
    EXPECT_FALSE(campaign.IsPvpUnlocked() || campaign.IsCampaignCompleted());

    EXPECT_EQ(Win("ch2_s1", 20).ToString(), "[StageResult] ★1 (NEW) turns=20 unlock=Pvp next=END");
    EXPECT_TRUE(campaign.IsPvpUnlocked() && campaign.IsFreePveUnlocked() && campaign.IsCampaignCompleted());
    EXPECT_THAT(unlocked, testing::ElementsAre(UnlockType::Shop, UnlockType::Pvp));
    // Code that knows only the ICampaignStages interface must reach the replaced manager as well,
    // not the shipped campaign.
    EXPECT_EQ(player.services.Find<ICampaignStages>()->GetStageConfig("ch1_s2")->aiBaseHp, 15);
}

// One turn earns three stars and twenty turns earn one, so the total of 4 reaches the milestones
// at 3 and 4 but not the one at 9.
TEST_F(Campaign, OverlappingClaimsPayEachReachedMilestoneOnce) {
    Win("ch1_s1", 1);
    Win("ch1_s2", 20);
    // Not awaited yet, so the single claim below meets a milestone whose payment is already under
    // way and must be turned down.
    const auto all = campaign.ClaimAllAvailableMilestonesAsync();
    EXPECT_FALSE(player.Await(campaign.ClaimMilestoneAsync(TwoChapters.starMilestones[0])));
    EXPECT_FALSE(player.Await(campaign.ClaimMilestoneAsync(TwoChapters.starMilestones[3])));

    EXPECT_EQ(player.Await(all).size(), 2u);
    EXPECT_EQ(player.Profile().gems, 10);
    EXPECT_EQ(player.Profile().profileIconId, 6);
    EXPECT_EQ(cloud.Get(player.Path())["claimedStarMilestones"], Value(ValueArray{3, 4}));
}

// Six stars reach three milestones, and the one at 6 has no reward. It is still stored as claimed,
// so it does not stay available forever.
TEST_F(Campaign, AMilestoneWithoutARewardIsMarkedAndPaysNothing) {
    Win("ch1_s1", 1);
    Win("ch1_s2", 1);
    // Clearing the stages has paid gold already, so the comparison starts from here.
    const int gold = player.Profile().gold;
    EXPECT_EQ(player.Await(campaign.ClaimAllAvailableMilestonesAsync()).size(), 3u);
    EXPECT_EQ(player.Profile().gold, gold);
    EXPECT_EQ(cloud.Get(player.Path())["claimedStarMilestones"], Value(ValueArray{3, 4, 6}));
}

} // namespace
} // namespace tessivar
