/*
 * Plays whole matches with random taps and fails on a logged error, on input that stays locked
 * while the player is due, or on a match without an end. The seed fixes both the kind of match and
 * the random numbers behind the taps. Each round of the loop taps, sometimes adds a sensible move,
 * lets a remote opponent act and then checks the time limits.
 */
#include <gtest/gtest.h>

#include <QQuickWindow>

#include "battle/hud/LocalBattle.h"
#include "platform/runtime/Random.h"
#include "support/hud/HudMatch.h"
#include "support/hud/TapPlayer.h"
#include "support/net/Autoplayer.h"

namespace tessivar {
namespace {

constexpr double LongestLockSeconds = 3;
constexpr double LongestMatchSeconds = 3600;

// Taps all over the screen through a match of the shipped cards, at the game's own pace. A sensible move
// now and then gives the other taps units to attack with.
class Monkey {
public:
    // Seeds with remainder 0 by 3 play the computer, those with 1 are the host and those with 2
    // the guest.
    explicit Monkey(int seed) : random(seed), hud(SetupFor(seed), seed % 3 == 2) {
        hud.pilot.runtime.log.OnLine.Subscribe(listening, [](LogLevel level, const std::string& line) {
            EXPECT_NE(level, LogLevel::Error) << line;
        });
    }

    void PlayMatch() {
        while (!pilot.Find("result")) {
            Tap();
            if (random.Range(0, 20) == 0) TapPlayer(pilot).Act();
            MoveOpponent();
            // The lock is timed only while the player is due. The opponent's turn, running traffic
            // or open input each restart the count, so three seconds mean one unbroken lock.
            if (!IsPlayerDue() || LocalBattle::CanProcessInput()) lastUnlocked = Time::Now();
            ASSERT_LT(Time::Now() - lastUnlocked, LongestLockSeconds) << "input stays locked";
            ASSERT_LT(Time::Now(), LongestMatchSeconds) << "the match does not end";
        }
    }

private:
    // Against the computer, as the host and as the guest, in turn.
    static MatchSetup SetupFor(int seed) {
        // The cycles of three and four combine over twelve seeds: 3 plays the computer in speed
        // mode, 7 does so as host and 11 as guest.
        return {.seed = static_cast<std::uint64_t>(seed),
                .twoPeers = seed % 3 != 0,
                .delaySeconds = 0.08,
                .speedMode = seed % 4 == 3,
                .settings = {.log = false}};
    }

    void Tap() {
        const QSizeF size = hud.screen.Window().size();
        // Roughly one tap in thirty is held for half a second, which also reaches what a long
        // press opens.
        pilot.TapAt({random.Value() * size.width(), random.Value() * size.height()},
                    random.Range(0, 30) == 0 ? 0.5 : 0);
        pilot.Wait(0.1 * random.Value());
        // The one way out that would end the match early.
        if (pilot.CanTap("battleSettings.exit.cancel")) pilot.Tap("battleSettings.exit.cancel");
    }

    void MoveOpponent() {
        if (!hud.match.HasGuest() || !hud.match.IsQuiet() || Time::Now() < nextOpponentMove) return;
        // Set before the phase is looked at, so the opponent gets at most one try per half second
        // whatever comes of it.
        nextOpponentMove = Time::Now() + 0.5;
        const auto opponent = hud.match.PeerOf(hud.enemy).operator->();
        if (opponent->MatchEnded()) return;
        if (opponent->CurrentPhase() == GamePhase::Mulligan)
            opponent->RequestMulligan({});
        else if (opponent->CurrentPhase() == GamePhase::Playing && opponent->IsLocalPlayerTurn())
            MakeMove(*opponent, ChooseGreedyMove(*opponent));
    }

    bool IsPlayerDue() const {
        // Asks the match itself whose turn it is, and not the screen, whose lock is being judged.
        return LocalBattle::IsPlaying() && hud.match.State().currentTurnSide == hud.side &&
               hud.match.IsQuiet();
    }

    Random random;
    // Comes before the pilot reference, which is bound to it, and before the listener, which is
    // released first.
    HudMatch hud;
    Pilot& pilot = hud.pilot;
    Owner listening;
    double lastUnlocked = 0;
    double nextOpponentMove = 0;
};

using RandomTaps = testing::TestWithParam<int>;
// Covers 0, 1 and 2: one match against the computer, one as host and one as guest.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomTaps, testing::Range(0, 3));
// The prefix of its own lets a test filter leave out the 27 longer runs.
INSTANTIATE_TEST_SUITE_P(SlowSeeds, RandomTaps, testing::Range(3, 30));

TEST_P(RandomTaps, NeverBreakAMatchOrLeaveInputLocked) {
    Monkey(GetParam()).PlayMatch();
}

} // namespace
} // namespace tessivar
