/*
 * Runs several complete games against one test cloud and one in-memory network, stepped together
 * frame by frame, to check how they find, claim and cancel each other. A search claims a fitting
 * entry of the queue or posts its own and waits; a match then leads both players into one session.
 * The game made last is the current one, so code that needs another game's Instance() or match
 * context must enter that game first.
 */
#include "backend/account/AuthManager.h"
#include "backend/matchmaking/MatchQueue.h"
#include "backend/matchmaking/MatchmakingManager.h"
#include "net/MatchContext.h"
#include "net/NetRunnerController.h"
#include "platform/realtime/MemoryNetwork.h"
#include "platform/runtime/Task.h"
#include "support/backend/TestPlayer.h"

#include <gmock/gmock.h>

#include <list>

namespace tessivar {
namespace {

using namespace std::chrono;
using enum MatchmakingState;
using testing::ElementsAre;

// A player who, like the lobby, joins the session as soon as a match is found.
struct Contender : TestPlayer {
    Contender(TestCloud& cloud, MemoryNetwork& network, const std::string& name, int rating)
        : TestPlayer(cloud, name) {
        Profile().displayName = name;
        Profile().rating = rating;
        // One network lies behind the links of all players, so a session opened by one can be
        // joined by another.
        services.Provide<SessionLinkFactory>(root, network);
        scenes.Persistent().Add<NetRunnerController>().OnPlayersReady.Subscribe(root,
                                                                                [this] { isSeated = true; });
        matchmaking.OnMatchFound.Subscribe(root, [this] { matchmaking.ConnectToMatchedSessionAsync(); });
        matchmaking.OnMatchError.Subscribe(
            root, [this](const std::string& error) { matchErrors.push_back(error); });
    }

    // Enters this player's game first, since another may be current. Frames must run before the
    // task completes, unless the search is refused at once, as a second one is.
    Task<bool> Search() {
        const auto scope = Enter();
        return matchmaking.StartMatchmakingAsync();
    }
    void Cancel() {
        const auto scope = Enter();
        matchmaking.CancelMatchmakingAsync();
    }

    // Bound when the base class has just made this game current, so it stays this player's manager
    // later on.
    MatchmakingManager& matchmaking = MatchmakingManager::Instance();
    std::vector<std::string> matchErrors;
    bool isSeated = false;
};

struct Matchmaking : testing::Test {
    ~Matchmaking() override {
        // Newest first, the reverse of how the games were made, an order the list's own destructor
        // does not promise.
        while (!players.empty())
            players.pop_back();
    }

    Contender& Add(const std::string& name, int rating = 0) {
        return players.emplace_back(cloud, network, name, rating);
    }
    void Run(int frames = 60) {
        for (int frame = 0; frame < frames; ++frame) {
            network.Advance(Runtime::FrameSeconds);
            for (auto& player : players)
                player.StepVirtual();
        }
    }
    // Gives the search 60 frames. The player is left waiting if nobody fitting was in the queue;
    // otherwise the match is already made.
    Contender& AddWaiting(const std::string& name, int rating = 0) {
        auto& player = Add(name, rating);
        player.Search();
        Run();
        return player;
    }
    std::size_t QueueSize() { return cloud.List("matchmaking_queue").size(); }

    // More than a search takes from its start to its end.
    static constexpr int SearchFrames = 14;

    TestCloud cloud;
    MemoryNetwork network;
    // A list, so that the references handed out stay valid as more players are added.
    std::list<Contender> players;
};

TEST_F(Matchmaking, TwoPlayersMeetInOneSessionUnderTheirNicknames) {
    auto& ann = AddWaiting("Ann", 1000);
    EXPECT_EQ(ann.matchmaking.State(), Waiting);
    EXPECT_FALSE(ann.Search().Result());
    auto& bob = Add("Bob", 1300);
    bob.Profile().profileIconId = 4;
    bob.Search();
    Run();

    EXPECT_TRUE(ann.isSeated && bob.isSeated);
    EXPECT_THAT(ann.matchmaking.Result().sessionName, testing::MatchesRegex("game_[0-9a-f]{32}"));
    // Bob was made last, so this is his view and names Ann; inside Ann's scope below the same call
    // names Bob.
    EXPECT_EQ(MatchContext::OpponentDisplayName(), "Ann");
    EXPECT_EQ(bob.matchmaking.Result().opponentRating, 1000);
    EXPECT_EQ(ann.matchmaking.Result().opponentRating, 1300);
    EXPECT_EQ(QueueSize(), 0u);

    const auto scope = ann.Enter();
    EXPECT_EQ(MatchContext::OpponentDisplayName(), "Bob");
    EXPECT_EQ(MatchContext::OpponentProfileIconId(), 4);
    ann.scenes.Load("Lobby");
    Run(1);
    EXPECT_FALSE(ann.matchmaking.Result().success);
}

TEST_F(Matchmaking, TheNearestFreshEntryOfTheSameModeWithinTheWindowIsClaimed) {
    const auto post = [&](const std::string& id, int rating, ValueMap fields = {}) {
        fields.merge(ValueMap{{"status", "waiting"},
                              {"rating", rating},
                              {"speedMode", false},
                              {"createdAt", std::chrono::system_clock::now()}});
        cloud.Set("matchmaking_queue/" + id, fields);
    };
    // As near as can be, but too old: it is passed over and also deleted.
    post("a-stale", 1000, {{"createdAt", sys_days(2020y / May / 1)}});
    post("b-speed", 1000, {{"speedMode", true}});
    post("c-far", 700);
    // Without a usable displayName, and the number 5 is none, the id is shown as the opponent's
    // name, which is what the loop below compares.
    post("d-near", 1100, {{"displayName", 5}});
    post("e-equally-near", 900);
    // For 1000 the window is 700 to 1300 inclusive, so c-far is just in and this one is out by a
    // point.
    post("f-outside", 1301);

    // Of two as near, the one above is found first.
    for (const char* expected : {"d-near", "e-equally-near", "c-far", ""})
        EXPECT_EQ(AddWaiting(Format("for {0}", expected), 1000).matchmaking.Result().opponentName, expected);
    EXPECT_FALSE(cloud.Get("matchmaking_queue/a-stale").Exists());

    // The entry f-outside is nearer to 1200 than b-speed, 101 against 200, but is of the other
    // mode.
    auto& speedy = Add("Speedy", 1200);
    SpeedModeConfig::SetEnabled(true);
    speedy.Search();
    Run();
    EXPECT_EQ(speedy.matchmaking.Result().opponentId, "b-speed");
    EXPECT_TRUE(MatchContext::IsSpeedMode());
}

// Neither fits the other's window at first; as they wait the windows widen, and one of them claims the other.
TEST_F(Matchmaking, WaitingPlayersSearchAgainAsTheirWindowsWiden) {
    // They are 450 apart: out of reach at first, still so with 400 after 10 seconds, and in reach
    // once the 22 seconds below have run.
    auto& ann = AddWaiting("Ann", 1000);
    auto& bob = AddWaiting("Bob", 1450);
    EXPECT_EQ(ann.matchmaking.State(), Waiting);
    EXPECT_EQ(bob.matchmaking.State(), Waiting);
    Run(static_cast<int>(15 / Runtime::FrameSeconds));
    EXPECT_EQ(bob.matchmaking.State(), Waiting) << "after 10 s the windows reach 400 either way, not 450";
    Run(static_cast<int>(7 / Runtime::FrameSeconds));
    EXPECT_TRUE(ann.isSeated && bob.isSeated);
    EXPECT_EQ(ann.matchmaking.Result().sessionName, bob.matchmaking.Result().sessionName);
    EXPECT_EQ(QueueSize(), 0u);
}

// Between the search and the claim the other player may have started again in the other mode. The claim
// reads the entry and gives up before it writes, which the service would refuse.
TEST_F(Matchmaking, AClaimOfAnEntryWhoseModeHasChangedSinceTheSearchIsNotWritten) {
    for (const bool speedMode : {false, true}) {
        cloud.Set("matchmaking_queue/other", ValueMap{{"status", "waiting"}, {"speedMode", !speedMode}});
        auto& ann = Add("Ann");
        const auto scope = ann.Enter();
        const ServiceLog log("[Matchmaking] ");
        // The queue is driven directly, because a search by the manager would pass over an entry
        // of the other mode. The one call counted below is the read.
        MatchQueue queue(log);
        queue.me = {.userId = ann.Data().UserId(), .speedMode = speedMode};
        const int callsBefore = ann.calls.CallCount();

        EXPECT_FALSE(ann.Await(queue.TryMatchWithAsync("other")).success) << speedMode;
        EXPECT_EQ(ann.calls.CallCount() - callsBefore, 1)
            << "the claim was written in speed mode " << speedMode;
        EXPECT_EQ(cloud.Get("matchmaking_queue/other")["status"], Value("waiting")) << speedMode;
    }
}

TEST_F(Matchmaking, OfTwoCrossingClaimsOneWinsAndTheOtherWaitsUntilItTimesOut) {
    auto& ann = AddWaiting("Ann");
    auto& bob = Add("Bob");
    auto& cat = Add("Cat");
    bob.Search();
    cat.Search();
    Run();
    // Bob and Cat start in the same frame, so both can go for Ann's entry. The inequality accepts
    // either as the winner, but not both or neither.
    ASSERT_TRUE(ann.isSeated && bob.isSeated != cat.isSeated);

    auto& loser = bob.isSeated ? cat : bob;
    // The limit is not reached after 118 seconds on top of the 60 frames above, and is passed
    // after 5 more. Losing the claim itself reports no error.
    loser.RunFor(118);
    EXPECT_EQ(loser.matchmaking.State(), Waiting);
    loser.RunFor(5);
    EXPECT_THAT(loser.matchErrors, ElementsAre("TIMEOUT_AI"));
    EXPECT_EQ(QueueSize(), 0u);
}

TEST_F(Matchmaking, PlayersWhoStartTogetherPairUpAndNobodyIsClaimedTwice) {
    for (const int count : {2, 3, 4}) {
        for (int gap = 0; gap < 5; ++gap) {
            for (int i = 0; i < count; ++i)
                Add(Format("{0}-{1}-{2}", count, gap, i));
            for (auto& player : players) {
                // The players start 0 to 4 frames apart; with a gap of 0 no frame runs between
                // their searches.
                player.Search();
                Run(gap);
            }
            Run();
            // One pair is enough: with three or four players the rest may still be waiting.
            EXPECT_GE(std::ranges::count_if(players, &Contender::isSeated), 2) << count << " " << gap;
            for (auto& player : players) {
                EXPECT_TRUE(player.isSeated || player.matchmaking.State() == Waiting) << count << " " << gap;
                player.Cancel();
            }
            Run(SearchFrames);
            while (!players.empty())
                players.pop_back();
        }
    }
}

TEST_F(Matchmaking, ACancelAtAnyMomentLeavesTheQueueEmpty) {
    auto& ann = Add("Ann");
    // Cancels after 0 to 13 frames, to hit a search at its different stages. The same player goes
    // on, which also shows that a new search can follow a cancelled one.
    for (int frames = 0; frames < SearchFrames; ++frames) {
        ann.Search();
        Run(frames);
        ann.Cancel();
        Run(SearchFrames);
        EXPECT_EQ(ann.matchmaking.State(), Cancelled) << frames;
        EXPECT_EQ(QueueSize(), 0u) << frames;
    }
}

TEST_F(Matchmaking, CancelsThatCrossAClaimLeaveTheQueueEmpty) {
    for (int frames = 0; frames < SearchFrames; ++frames) {
        auto& ann = AddWaiting(Format("Ann{0}", frames));
        auto& bob = Add(Format("Bob{0}", frames));
        bob.Search();
        Run(frames);
        // Read before Cancel changes it. A cancel while still registering must leave Ann
        // unclaimed; later the claim may already have gone through, and then Bob can end as
        // Connecting.
        const bool wasRegistering = bob.matchmaking.State() == Registering;
        bob.Cancel();
        if (wasRegistering) {
            Run(SearchFrames);
            EXPECT_EQ(ann.matchmaking.State(), Waiting) << "a cancelled search claims nobody";
        }
        ann.Cancel();
        Run(30);
        EXPECT_THAT(bob.matchmaking.State(), testing::AnyOf(Cancelled, Connecting)) << frames;
        EXPECT_EQ(QueueSize(), 0u) << frames;
        players.pop_back();
        players.pop_back();
    }
}

TEST_F(Matchmaking, PausingOrResettingWithdrawsAWaitingEntry) {
    auto& ann = AddWaiting("Ann");
    ann.application.OnPause(true);
    Run();
    EXPECT_EQ(ann.matchmaking.State(), Cancelled);
    EXPECT_EQ(QueueSize(), 0u);

    AddWaiting("Bob").matchmaking.ResetState();
    Run();
    EXPECT_EQ(QueueSize(), 0u);
}

TEST_F(Matchmaking, FailuresAreReportedAndLeaveNoEntryBehind) {
    auto& ann = Add("Ann");
    // The third cloud call of a search is the one that posts the entry.
    constexpr int Registration = 3;
    ann.calls.FailCall(Registration);
    EXPECT_FALSE(ann.Await(ann.Search()));

    ann.Search();
    Run();
    // Done while Ann's game is current, that is before Bob exists. Bob then finds her entry, but
    // she has no runner left to connect with.
    NetRunnerController::Instance().Destroy();
    AddWaiting("Bob");
    EXPECT_FALSE(ann.matchmaking.Result().success);
    EXPECT_EQ(QueueSize(), 0u);

    const auto scope = ann.Enter();
    AuthManager::Instance().SignOut();
    EXPECT_FALSE(ann.Search().Result());
    EXPECT_THAT(ann.matchErrors, ElementsAre("match.error.register_failed", "match.error.network_init",
                                             "match.error.login_required"));
}

} // namespace
} // namespace tessivar
