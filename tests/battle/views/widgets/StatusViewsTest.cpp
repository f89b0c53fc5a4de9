/*
 * Feeds hit points, turn times and coin results to the status widgets and looks at their texts,
 * tints and effects at chosen moments. The short waits catch an effect while it runs, the long
 * ones check what it leaves behind. Each test reuses one widget for several values, so whatever
 * one value leaves over would show up in the next.
 */
#include "WidgetTest.h"
#include "battle/views/status/CoinFlipEffect.h"
#include "battle/views/status/PlayerPortraitView.h"
#include "battle/views/status/TurnTimerView.h"

namespace tessivar {
namespace {

using StatusViews = WidgetTest;

TEST_F(StatusViews, ThePortraitStartsAtAnySizeOfBaseWithoutAHit) {
    auto& portrait = Place<PlayerPortraitView>("PlayerPortrait { objectName: 'me' }");
    for (const int hp : {24, 12}) {
        // The starting value is set first and becomes the full bar. Going from 24 to 12 is
        // therefore a new start and not a loss of 12, which would flash and shake.
        portrait.SetStartingHp(hp);
        portrait.SetHp(hp);
        // A flash or a shake would still be running this soon; the texts are checked only later,
        // when they have settled.
        pilot.Wait(0.05);
        EXPECT_EQ(portrait.flashOverlay.Alpha().get(), 0) << "a hit flashed at " << hp;
        EXPECT_EQ(portrait.shakeTarget.Offset().get(), Vec2{}) << "a hit shook at " << hp;
        pilot.Wait(0.45);
        EXPECT_EQ(TextOf("me.hp"), std::to_string(hp));
        EXPECT_EQ(portrait.hpFill.Fill().get(), 1);
    }
}

TEST_F(StatusViews, HitsInQuickSuccessionLeaveThePortraitAsItWas) {
    auto& portrait = Place<PlayerPortraitView>("PlayerPortrait { objectName: 'me' }");
    // Each hit lands 0.07 seconds after the last, while the shake before it may still run. The
    // portrait must return to its true place, not to where the next hit found it. The last value
    // is below zero and shows as 0.
    for (const int hp : {15, 4, -3}) {
        portrait.SetHp(hp);
        pilot.Wait(0.07);
    }
    pilot.Wait(1);
    EXPECT_EQ(TextOf("me.hp"), "0");
    EXPECT_EQ(portrait.hpText.Tint().get(), (Color{1, 0, 0}));
    EXPECT_EQ(portrait.shakeTarget.Offset().get(), Vec2{});
    EXPECT_EQ(portrait.shakeTarget.Scale().get(), 1);
    EXPECT_EQ(portrait.flashOverlay.Alpha().get(), 0);
}

TEST_F(StatusViews, TheTimerShowsInTheLastSecondsAndBlinksOnlyOnTheOwnTurn) {
    auto& timer = Place<TurnTimerView>("TurnTimer {}");
    const struct {
        bool myTurn;
        float remaining;
        const char* seconds;
        // The timer appears at 15 seconds exactly and not at 15.01, and is hidden again at 0.
        // Parts of a second round up, so 4.2 reads 5.
        bool blinks;
    } cases[] = {{true, 15.01f, nullptr, false},
                 {true, 15, "15", false},
                 {true, 4.2f, "5", true},
                 {false, 3, "3", false},
                 {true, 0, nullptr, false}};
    for (const auto& [myTurn, remaining, seconds, blinks] : cases) {
        SCOPED_TRACE(remaining);
        timer.Initialize(60, myTurn);
        timer.UpdateTime(remaining);
        pilot.Wait(0.4);
        // The label is looked up only while the timer shows; a case without seconds expects it
        // hidden.
        EXPECT_EQ(timer.container.IsActive() ? TextOf("timer.seconds") : "hidden",
                  seconds ? seconds : "hidden");
        EXPECT_EQ(timer.fillBar.Alpha().get() < 1, blinks);
    }
}

TEST_F(StatusViews, InSpeedModeOnlyTheActiveSideCountsDown) {
    auto& timer = Place<TurnTimerView>("TurnTimer {}");
    // Set before Initialize, which lays the timer out for the mode.
    MatchContext::IsSpeedMode() = true;
    timer.Initialize(20, true);
    timer.UpdateTime(4);
    pilot.Wait(0.4);
    // 4 of 20 seconds are left, so the bar is a fifth full.
    EXPECT_FLOAT_EQ(timer.myFillBar.Fill().get(), 0.2f);

    const Color bright{1, 1, 1};
    EXPECT_EQ(timer.myLabel.Tint().get(), bright);
    EXPECT_NE(timer.enemyLabel.Tint().get(), bright);

    // No wait follows: handing the turn over must change the tints, the texts and a dimmed bar at
    // once. The 0.4 seconds left read 1.
    timer.Initialize(0.4f, false);
    EXPECT_NE(timer.myLabel.Tint().get(), bright);
    EXPECT_EQ(timer.enemyLabel.Tint().get(), bright);
    EXPECT_EQ(timer.myFillBar.Alpha().get(), 1);
    EXPECT_EQ(timer.myTimeText.Text(), "");
    EXPECT_EQ(timer.enemyTimeText.Text(), "1");
    timer.Hide();
    EXPECT_FALSE(pilot.Find("timer.speed"));
}

TEST_F(StatusViews, TheCoinLandsOnTheGivenResultAndCanBeTossedAgain) {
    auto& coin = Place<CoinFlipEffect>("CoinFlip {}");
    int completed = 0;
    coin.OnFlipComplete.Subscribe(listener, [&] { ++completed; });
    // The second toss checks the other result and also that the first left the coin ready to be
    // tossed.
    for (const bool first : {true, false}) {
        coin.PlayCoinFlip(first);
        pilot.Wait(2);
        EXPECT_EQ(TextOf("coin.result"), first ? "You go first" : "You go second");
        pilot.Wait(1);
        // The result stays up until just past 3 seconds, and only then does the coin hide itself.
        EXPECT_TRUE(coin.IsPlaying());
        pilot.Wait(0.1);
        EXPECT_FALSE(coin.IsPlaying());
        EXPECT_FALSE(coin.isVisible());
    }
    EXPECT_EQ(completed, 2);
}

} // namespace
} // namespace tessivar
