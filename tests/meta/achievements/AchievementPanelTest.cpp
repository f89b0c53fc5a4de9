/*
 * Checks the achievement list against a profile with claimed, claimable and unfinished entries:
 * its order, its progress labels and a claim tapped twice. The fixture fills the profile first,
 * then initializes the manager, then shows the panel.
 */
#include "meta/achievements/AchievementPanel.h"
#include "../PlayerScreenTest.h"
#include "backend/progress/AchievementManager.h"

namespace tessivar {
namespace {

struct AchievementList : PlayerScreenTest {
    AchievementList() {
        Profile().achievementProgress = {{"wins_1", 1}, {"wins_10", 2}, {"streak_3", 2}, {"fast_15", 1}};
        Profile().claimedAchievements = {"wins_1"};
        AchievementManager::Instance().Initialize();
        panel.Show();
        pilot.Wait(0.1);
    }

    // Reads the ids from the row components in the panel's own order, so the tests compare what
    // the panel lists and not the manager's data.
    std::vector<std::string> Rows() {
        std::vector<std::string> ids;
        for (const auto& component : SceneComponent::AllIn(panel))
            if (const auto* row = dynamic_cast<AchievementItemUI*>(component.data()))
                ids.push_back(row->AchievementId());
        return ids;
    }

    AchievementPanel& panel = Load<AchievementPanel>("Achievements { rewardPopup: rewards }");
};

TEST_F(AchievementList, PutsTheClaimableFirstThenTheNearestAndTheClaimedLast) {
    const auto rows = Rows();
    EXPECT_EQ(std::vector(rows.begin(), rows.begin() + 3),
              (std::vector<std::string>{"fast_15", "streak_3", "wins_10"}));
    EXPECT_EQ(rows.back(), "wins_1");

    // The new progress makes craft_1 claimable, and the open panel must reorder itself within one
    // step.
    AchievementManager::Instance().OnCardCrafted();
    pilot.Step();
    EXPECT_EQ(Rows().front(), "craft_1");
}

TEST_F(AchievementList, ShowsProgressOnlyWhileThereIsSomeToCount) {
    pilot.Expect("achievements.wins_10.progress", "2 / 10");
    pilot.Expect("achievements.fast_15.progress", "1 / 1");
    // The number in the id is no target: fast_15 counts to 1.
    EXPECT_FALSE(pilot.Find("achievements.fast_15.progress", "15"));
    EXPECT_FALSE(pilot.Find("achievements.first_stage.progress"));
    EXPECT_FALSE(pilot.Find("achievements.wins_1.progress"));
}

TEST_F(AchievementList, ADoubleTapClaimsOnce) {
    const int gold = Profile().gold;
    DoubleTap("achievements.fast_15.claim");
    pilot.Wait(1);
    // A second claim would have paid 200.
    EXPECT_EQ(Profile().gold, gold + 100);
    EXPECT_EQ(screen.runtime.warnings, std::vector<std::string>());
}

} // namespace
} // namespace tessivar
