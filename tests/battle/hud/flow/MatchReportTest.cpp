/*
 * Runs match outcomes through the recording routine against a fake cloud and checks both the
 * returned report and the player's stored profile. The fixture owns one player per test, so
 * payouts and campaign progress build up over the matches recorded within a test. Opponent,
 * difficulty and tutorial come from MatchContext, which has to be set before the outcome is
 * recorded.
 */
#include <gtest/gtest.h>

#include "backend/progress/CampaignManager.h"
#include "battle/hud/flow/MatchReport.h"
#include "net/MatchContext.h"
#include "support/backend/TestPlayer.h"

namespace tessivar {
namespace {

struct MatchReports : testing::Test {
    MatchReports() { player.FinishOnboarding(); }

    // The routine fills the local report while the player's frames are pumped, so the report is
    // complete only once the routine has stopped running.
    MatchReport Record(MatchOutcome outcome) {
        MatchReport report;
        const auto recording = player.root.StartRoutine(report.RecordCo(outcome));
        EXPECT_TRUE(player.RunUntil([&] { return !recording.IsRunning(); }));
        return report;
    }

    // Declared before the player, which is built on it and is therefore destroyed first.
    TestCloud cloud;
    TestPlayer player{cloud};
};

TEST_F(MatchReports, AWinAgainstAnOpponentRatedZeroShowsTheRealChange) {
    // A copy, not a reference, so it keeps the old rating and gold for the comparison below.
    const auto before = player.Profile();
    const auto report = Record({.won = true, .turnCount = 20, .damageTaken = 3});
    EXPECT_GT(report.ratingChange, 0);
    EXPECT_EQ(player.Profile().rating, before.rating + report.ratingChange);
    EXPECT_EQ(report.gold, 100);
    EXPECT_EQ(player.Profile().gold, before.gold + 100);
}

TEST_F(MatchReports, TheComputerPaysByDifficultyAndMovesNoRating) {
    // The order counts, since all cases share one player: the last two are the same win at
    // difficulty 2, yet the first pays 100 and the repeat 20.
    const struct {
        int difficulty;
        bool won;
        int gold;
    } cases[] = {{0, true, 50}, {0, false, 10}, {2, false, 0}, {2, true, 100}, {2, true, 20}};
    MatchContext::AiDeckElement() = "Fire";
    for (const auto& [difficulty, won, gold] : cases) {
        MatchContext::AiDifficulty() = difficulty;
        const auto report = Record({.won = won, .isSinglePlayer = true});
        EXPECT_EQ(report.gold, gold) << difficulty << ' ' << won;
        EXPECT_EQ(report.ratingChange, 0);
    }
}

TEST_F(MatchReports, TheTutorialCountsAsDoneEvenIfLostAndIsNoGame) {
    // Cleared so that the later check passes only if the recording sets it.
    player.Profile().tutorialCompleted = false;
    MatchContext::IsTutorial() = true;
    EXPECT_EQ(Record({.isSinglePlayer = true}).gold, 0);
    EXPECT_TRUE(player.Profile().tutorialCompleted);
    EXPECT_EQ(player.Profile().totalGames, 0);
}

TEST_F(MatchReports, AStageClearIsShownWithoutWaitingForASlowSave) {
    auto& campaign = CampaignManager::Instance();
    ASSERT_TRUE(campaign.StartStage("ch1_s1"));
    // The stage stays started after this match: the win below gets its clear without another
    // StartStage.
    EXPECT_FALSE(Record({.isSinglePlayer = true}).stageClear);

    bool isSaved = false;
    campaign.OnStageClearRecorded.Subscribe(player.root, [&] { isSaved = true; });
    // The save's answer does not come while the report waits.
    player.calls.SetOffline(true);
    // Recording has to finish while calls are offline, so the stars and the next stage cannot
    // depend on the save's answer.
    const auto report = Record({.won = true, .isSinglePlayer = true, .turnCount = 1});
    EXPECT_FALSE(isSaved);
    player.calls.SetOffline(false);
    ASSERT_TRUE(report.stageClear);
    EXPECT_EQ(report.stageClear->stars, 3);
    EXPECT_EQ(report.stageClear->nextStageId, "ch1_s2");
    // Back online, the pending save goes through and raises the event.
    EXPECT_TRUE(player.RunUntil([&] { return isSaved; }));
}

TEST(StageDisplayName, IsChapterAndStageOrElseTheIdentifier) {
    // Only a chapter with a numbered stage is rewritten: "ch2_final" has a chapter but no stage
    // number and comes back as it is.
    const std::pair<const char*, const char*> cases[] = {
        {"ch3_s1", "Ch.3 - 1"}, {"boss", "boss"}, {"ch2_final", "ch2_final"}, {"", "???"}};
    for (const auto& [id, name] : cases)
        EXPECT_EQ(FormatStageDisplayName(id), name);
}

} // namespace
} // namespace tessivar
