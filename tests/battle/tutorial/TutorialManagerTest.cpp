/*
 * Plays the tutorial battle through taps on the real battle screen and checks which step, page and
 * mission come up, and whether the base may be attacked meanwhile. The fixture starts a match
 * marked as a tutorial; its helpers wait for a button or a text before going on, since neither is
 * there at once. Progress is read from the TutorialManager singleton, while surrenders and
 * reported attacks go straight to the match's host.
 */
#include "battle/tutorial/TutorialManager.h"

#include <map>

#include <gmock/gmock.h>

#include "battle/tutorial/TutorialInputFilter.h"
#include "net/MatchContext.h"
#include "support/hud/HudMatch.h"

namespace tessivar {
namespace {

constexpr int SandGolem = 153;

// The tutorial battle on the real battle screen, for players who do not do as its pages say.
class TutorialBattle : public testing::Test {
protected:
    // A failed ASSERT leaves only this helper, so the test itself goes on to its next line.
    void TapWhenReady(std::string_view name) {
        ASSERT_TRUE(pilot.WaitUntil([&] { return pilot.CanTap(name); })) << name;
        pilot.Tap(name);
    }

    void SkipPages(int steps) {
        for (int step = 0; step < steps; ++step)
            TapWhenReady("tutorial.close");
    }

    void AwaitMission(std::string_view text) {
        ASSERT_TRUE(pilot.WaitUntil([&] { return pilot.Find("tutorial.mission", text); })) << text;
    }

    void EndFirstTurn() {
        SkipPages(2);
        AwaitMission("Summon a unit, then");
        TapWhenReady("battle.endTurn");
    }

    // Counts from 0: the page that reads "4 / 6" belongs to step 3.
    static int Step() { return TutorialManager::Instance().CurrentStepIndex(); }
    static bool MayAttackBase() { return TutorialInputFilter::IsAllowed(TutorialAction::AttackBase); }

    // The flag is set through prepare because hud is built with the fixture, before a test body
    // runs. pilot refers into hud, so hud must stay declared first.
    HudMatch hud{{.prepare = [](TestPeer&) { MatchContext::IsTutorial() = true; }}};
    Pilot& pilot = hud.pilot;
};

TEST_F(TutorialBattle, APlayerWithoutAUnitIsAskedToSummonInsteadOfToAttack) {
    EndFirstTurn();
    SkipPages(2);
    AwaitMission("Summon a unit and end your turn");
    EXPECT_FALSE(pilot.Find("tutorial.highlight"));

    TapWhenReady("battle.endTurn");
    SkipPages(2);
    pilot.Wait(1);
    EXPECT_FALSE(TutorialManager::Instance().IsActive());
    EXPECT_FALSE(pilot.Find("tutorial"));
    EXPECT_TRUE(MayAttackBase());
}

TEST_F(TutorialBattle, OnlyThePlayersOwnDeedAfterTheMissionIsSetCounts) {
    EndFirstTurn();
    hud.match.Place(0, 0, SandGolem);
    EXPECT_FALSE(MayAttackBase());
    SkipPages(1);
    pilot.WaitUntil([&] { return pilot.Find("tutorial.step", "4 / 6"); });
    const auto reportAttack = [&](int side) {
        hud.match.Host()->OnAttackExecuted(side, 0, OtherSide(side), 7, 1, false, SandGolem);
    };
    // Side 0 attacks while the mission's page is still open, side 1 once the mission is set.
    // Neither counts, so the step stays at 3.
    reportAttack(0);
    SkipPages(1);
    AwaitMission("Attack the enemy unit");
    reportAttack(1);
    pilot.Wait(3);
    EXPECT_EQ(Step(), 3);
    EXPECT_TRUE(MayAttackBase());

    TapWhenReady("battle.endTurn");
    pilot.Wait(1.5);
    EXPECT_EQ(Step(), 4);
    EXPECT_FALSE(MayAttackBase());
}

// Taps End Turn whenever it can be tapped and closes each page at once. Before the tutorial held input, the
// first tap came before the first page, and the enemy appeared turns later than its page said.
TEST_F(TutorialBattle, APlayerWhoKeepsTappingEndTurnNeverRunsAheadOfThePages) {
    std::map<int, int> turnOfStep;
    // The 7200 frames bound the loop, so a lesson that stalls fails on the map below instead of
    // running forever.
    for (int frame = 0; frame < 60 * 120 && Step() < 4; ++frame) {
        if (pilot.CanTap("tutorial.close")) {
            // try_emplace keeps the turn of the first page closed in a step; further pages of that
            // step do not overwrite it.
            turnOfStep.try_emplace(Step(), hud.match.Host()->State().turnCount);
            pilot.Tap("tutorial.close");
        } else if (pilot.CanTap("battle.endTurn")) {
            pilot.Tap("battle.endTurn");
        }
        pilot.Step();
    }
    EXPECT_EQ(turnOfStep, (std::map<int, int>{{0, 1}, {1, 1}, {2, 3}, {3, 3}}));
}

TEST_F(TutorialBattle, TheMissionLiesUnderTheBattlesPanels) {
    SkipPages(2);
    AwaitMission("Summon");
    EXPECT_NO_THROW(pilot.Reach("tutorial.mission"));
    TapWhenReady("battle.myDiscard");
    ASSERT_TRUE(pilot.WaitUntil([&] { return pilot.CanTap("discard.close"); }));
    // Reach throws now that the discard panel covers the mission.
    EXPECT_THROW(pilot.Reach("tutorial.mission"), PilotError);
}

TEST_F(TutorialBattle, ASurrenderEndsTheLessonAndLeavesNothingOverTheResult) {
    SkipPages(2);
    AwaitMission("Summon");
    hud.match.Host()->RequestSurrender();
    ASSERT_TRUE(pilot.WaitUntil([&] { return pilot.Find("result"); }));
    EXPECT_FALSE(TutorialManager::Instance().IsActive());
    EXPECT_FALSE(pilot.Find("tutorial"));
    EXPECT_FALSE(pilot.Find("tutorial.highlight"));
    EXPECT_THAT(hud.match.Host().runtime.errors, testing::IsEmpty());
}

// The lesson that ends stops where it was: no page of it comes up later over the result.
TEST_F(TutorialBattle, ASurrenderBeforeTheFirstPagesKeepsThemAway) {
    // The surrender has to fall between the lesson's start and its first page, so both are checked
    // first.
    ASSERT_TRUE(pilot.WaitUntil([] { return TutorialManager::Instance().IsActive(); }));
    ASSERT_FALSE(pilot.Find("tutorial.close"));
    hud.match.Host()->RequestSurrender();
    ASSERT_TRUE(pilot.WaitUntil([&] { return pilot.Find("result"); }));
    pilot.Wait(10);
    EXPECT_FALSE(pilot.Find("tutorial"));
    EXPECT_THAT(hud.match.Host().runtime.errors, testing::IsEmpty());
}

} // namespace
} // namespace tessivar
