/*
 * Tests the campaign map with the player's profile behind it, along with the keyword hint and the
 * text helpers that the map's screens use. Most map tests write stars into the profile or leave it
 * fresh, show the map and then tap by item name. What a tap did is read both from the screen and
 * from the profile.
 */
#include <QQuickWindow>

#include "../PlayerScreenTest.h"
#include "backend/progress/CampaignManager.h"
#include "meta/campaign/CampaignMapPanel.h"
#include "meta/campaign/CampaignTexts.h"
#include "meta/campaign/KeywordHintPopup.h"
#include "meta/campaign/StarMilestoneSlot.h"
#include "meta/rewards/RewardItemSlot.h"
#include "net/MatchContext.h"
#include "support/ui/Visibility.h"

namespace tessivar {
namespace {

struct CampaignMap : PlayerScreenTest {
    // The stars go in before the map is shown, which makes every stage playable and the milestones
    // claimable.
    void ShowWithEveryStar() {
        for (const auto& chapter : CampaignConfigSO::Shipped()->chapters)
            for (const auto& stage : chapter.stages)
                Profile().campaignStars[stage.stageId] = 3;
        map.Show();
    }

    CampaignMapPanel& map = Load<CampaignMapPanel>("CampaignMap { popup: rewards }");
};

TEST_F(CampaignMap, StaysOnTheMapWhenNoSessionStarts) {
    map.Show();
    for (const auto* name : {"campaign.ch1.button", "campaign.ch1_s1.button", "stage.play"})
        pilot.Tap(name);
    pilot.Expect("campaign.startFailed");
    // A failed start must leave no campaign stage behind in the match context, or a later match
    // could be taken for one.
    EXPECT_FALSE(MatchContext::IsCampaignStage());
    EXPECT_TRUE(pilot.CanTap("campaign.ch1_s1.button"));
}

TEST_F(CampaignMap, ADoubleTapClaimsAMilestoneOnce) {
    ShowWithEveryStar();
    const int dust = Profile().dust;
    DoubleTap("campaign.milestone20.button");
    pilot.Wait(1);
    // The two taps come before the backend answers, so a claim that did not guard itself would add
    // 400 and list the milestone twice.
    EXPECT_EQ(Profile().dust, dust + 200);
    EXPECT_EQ(Profile().claimedStarMilestones, std::vector{20});
}

TEST_F(CampaignMap, AMilestoneWithoutARewardShowsNoneAndIsClaimedWithoutAPopup) {
    ShowWithEveryStar();
    const int packs = Profile().freePacks;
    auto& slot = *FindComponent<StarMilestoneSlot>();
    // Only the star count is given, so the milestone has no reward to draw. The tap below must
    // still record the claim, add no pack and open no popup.
    slot.Setup(StarMilestone{10}, false, true, false);
    EXPECT_FALSE(slot.rewardSlot->IsActiveSelf());
    pilot.Tap("campaign.milestone10.button");
    pilot.Wait(1);
    EXPECT_EQ(Profile().claimedStarMilestones, std::vector{10});
    EXPECT_EQ(Profile().freePacks, packs);
    EXPECT_FALSE(pilot.Find("rewards"));
}

TEST_F(CampaignMap, EveryStageOfAFinishedCampaignOpensWithItsArt) {
    ShowWithEveryStar();
    // The last chapter still counts as current when all is won, yet its marker is not drawn.
    EXPECT_TRUE(CampaignMapPanel::IsCurrentChapter("ch5"));
    EXPECT_FALSE(pilot.Find("campaign.ch5.current"));
    for (const auto& chapter : CampaignConfigSO::Shipped()->chapters) {
        pilot.Tap("campaign." + chapter.chapterId + ".button");
        for (const auto& stage : chapter.stages)
            EXPECT_TRUE(pilot.CanTap("campaign." + stage.stageId + ".button"));
        // Grabbing the window renders the open chapter, so that art which fails to load can leave
        // its warning before the chapter closes.
        screen.screen.Window().grabWindow();
        pilot.Tap("campaign.chapter.back");
    }
    EXPECT_EQ(screen.runtime.warnings, std::vector<std::string>());
}

TEST_F(CampaignMap, AHintNeedsADescriptionAndShowsOnceUntilReset) {
    auto& hint = *FindComponent<KeywordHintPopup>();
    EXPECT_FALSE(hint.TryShow("keyword.unheard_of"));
    // A refused hint must not be marked as shown, or it would stay hidden even once it had a
    // description.
    EXPECT_FALSE(Preferences::Current().HasKey("hint_shown_keyword.unheard_of"));
    EXPECT_TRUE(hint.TryShow("keyword.rush"));
    EXPECT_FALSE(hint.TryShow("keyword.rush"));
    KeywordHintPopup::ResetAllHints();
    EXPECT_TRUE(hint.TryShow("keyword.rush"));
}

TEST(CampaignTexts, WordTitlesBandsAndRewards) {
    const TestRuntime runtime;
    const RewardEntry rewards[] = {{RewardType::Gold, 100}, {RewardType::Card, 1, 163}};
    // The cases sit on the edges. Each difficulty band includes its upper bound, so 0.7 is Hard
    // and 0.71 Expert. Halves round to the even number: 12.5 gives 12% and 37.5 gives 38%. A stage
    // id that does not fit the pattern is shown as it is, and a pack reward of 0 reads as one
    // pack.
    const std::pair<std::string, std::string> cases[] = {
        {ChapterTitle("no.such.key", "ch3"), "Chapter 3"},
        {FormatStageTitle("ch5_s4"), "Ch.5 - Stage 4"},
        {FormatStageTitle("boss"), "boss"},
        {FormatStageTitle("ch1_final"), "ch1_final"},
        {FormatStageTitle(""), "???"},
        {DifficultyText(0.3f), "Easy"},
        {DifficultyText(0.5f), "Normal"},
        {DifficultyText(0.7f), "Hard"},
        {DifficultyText(0.71f), "Expert"},
        {FormatPercentage(0.125f), "12%"},
        {FormatPercentage(0.375f), "38%"},
        {FormatRewards(rewards, true), "🪙 100  🃏 1"},
        {FormatRewards(rewards, false), "No additional reward"},
        {FormatRewards({}, false), "-"},
        {FormatRewardAmount({RewardType::Pack, 0}), "x1"},
        {FormatRewardAmount({RewardType::Dust, 200}), "200D"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

// A stage on its chapter's road reads its own name, as the chapter's own texts have it.
TEST_F(CampaignMap, AStageReadsItsOwnName) {
    map.Show();
    pilot.Tap("campaign.ch1.button");
    pilot.Wait(0.5);
    const std::string text = TextOf(pilot.Expect("campaign.ch1_s1"));
    EXPECT_NE(text.find("First Steps"), std::string::npos) << text;
    EXPECT_EQ(text.find("1. "), std::string::npos) << text;
}

// The stage's goals read the star's digit, five spaces and the turn limit.
TEST_F(CampaignMap, TheStarGoalsReadTheirTurnLimits) {
    map.Show();
    pilot.Tap("campaign.ch1.button");
    pilot.Tap("campaign.ch1_s1.button");
    pilot.Wait(0.5);
    const auto& stage = *CampaignManager::Instance().GetStageConfig("ch1_s1");
    const std::string text = TextOf(pilot.Expect("stage"));
    for (const auto& [star, turns] :
         {std::pair{1, stage.oneStarTurns}, {2, stage.twoStarTurns}, {3, stage.threeStarTurns}}) {
        const std::string goal = std::to_string(star) + "     \u2264 " + std::to_string(turns) + " Turns";
        // The leading separator requires the label to begin with the star's digit; a goal of 12
        // turns for one star reads "1     ≤ 12 Turns".
        EXPECT_NE(text.find(" | " + goal), std::string::npos) << goal << " in " << text;
    }
}

} // namespace
} // namespace tessivar
