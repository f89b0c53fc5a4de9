/*
 * Tests how NetRunnerController starts, replaces and loses sessions, and how MatchContext is reset
 * between kinds of match. Each Device is a runtime with its own controller, and devices meet
 * through a shared MemoryNetwork instead of a real one. A device writes the controller's events as
 * text in the order they arrive, which is what most session tests compare or search. The network
 * is held by reference, so a test declares it before its devices.
 */
#include <gmock/gmock.h>

#include "net/MatchContext.h"
#include "net/NetRunnerController.h"
#include "net/flow/LostStart.h"
#include "platform/realtime/MemoryNetwork.h"
#include "platform/realtime/SessionRunner.h"
#include "support/runtime/TestRuntime.h"

namespace tessivar {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The members depend on their order: the controller lives in the runtime's scene, and the runtime
// goes before the list that its subscriptions write to.
struct Device {
    explicit Device(MemoryNetwork& network) {
        // The controller is already in the scene at this point, so it can find this factory only
        // later, when a session is started.
        runtime.services.Provide<SessionLinkFactory>(runtime.root, network);
        sessions.OnMatchStarted.Subscribe(runtime.root, [this] { heard.push_back("started"); });
        sessions.OnPlayersReady.Subscribe(runtime.root, [this] { heard.push_back("ready"); });
        sessions.OnMatchFailed.Subscribe(runtime.root,
                                         [this](const std::string& why) { heard.push_back(why); });
        sessions.OnPlayerCountChanged.Subscribe(runtime.root, [this](int current, int expected) {
            heard.push_back(Format("{0}/{1}", current, expected));
        });
    }

    bool Join(const std::string& name) {
        const auto scope = runtime.Enter();
        return runtime.Await(sessions.StartSharedSessionAsync(name));
    }

    std::vector<std::string> heard;
    TestRuntime runtime;
    NetRunnerController& sessions = runtime.scenes.Persistent().Add<NetRunnerController>();
};

TEST(SessionControl, ASharedSessionIsReadyWithTwoPlayersAndWaitsAgainWhenOneLeaves) {
    MemoryNetwork network;
    Device first(network), second(network);
    ASSERT_TRUE(first.Join("duel"));
    ASSERT_TRUE(second.Join("duel"));
    EXPECT_THAT(second.heard, ElementsAre("0/2", "2/2", "started", "ready"));

    second.heard.clear();
    EXPECT_TRUE(second.runtime.Await(second.sessions.StartSinglePlayerAsync()));
    // Starting alone leaves the shared session. The count first reads 0/2 again, and becomes 1/1
    // only after the start, so one player is enough to be ready.
    EXPECT_THAT(second.heard, ElementsAre("0/2", "started", "1/1", "ready"));
    EXPECT_TRUE(second.sessions.Runner()->IsSinglePlayer());

    second.heard.clear();
    ASSERT_TRUE(second.Join("duel"));
    // The first device has not run since the second came back, so it needs a step to hear of it.
    first.runtime.Step();
    // The whole story in one list: waiting alone at 1/2, ready at 2/2, back to 1/2 when the other
    // leaves for its own match, and ready once more on its return.
    EXPECT_THAT(first.heard, ElementsAre("0/2", "1/2", "started", "2/2", "ready", "1/2", "2/2", "ready"));
    EXPECT_THAT(second.heard, testing::Contains("ready")) << "after the single-player match";
}

// The wait for an opponent belongs to its session: one that ended takes its wait along.
TEST(SessionControl, TheWaitForAnOpponentEndsWithItsSession) {
    MemoryNetwork network;
    Device device(network);
    device.sessions.waitForPlayersTimeout = 30;
    ASSERT_TRUE(device.Join("duel"));
    // Two stretches of 20 seconds make 40, past the limit of 30, though neither reaches it alone.
    // A wait that survived the change of session would log its timeout in the second stretch.
    device.runtime.RunFor(20);
    ASSERT_TRUE(device.runtime.Await(device.sessions.StartSinglePlayerAsync()));
    device.runtime.RunFor(20);
    EXPECT_FALSE(device.runtime.Logged("WaitForPlayers timeout"));
}

TEST(SessionControl, AFailedStartSaysWhy) {
    MemoryNetwork full(0, 0), silent(100);
    Device refused(full), unanswered(silent);
    EXPECT_FALSE(refused.Join("duel"));
    EXPECT_FALSE(unanswered.Join("duel"));
    // The reason is the last thing announced. The two networks fail in different ways, one by
    // refusing and one by not answering, and each must be named.
    EXPECT_THAT(refused.heard.back(), HasSubstr("MaxCcu"));
    EXPECT_THAT(unanswered.heard.back(), HasSubstr("Timeout"));
    EXPECT_EQ(unanswered.sessions.Runner(), nullptr);
}

// A battle that never spawned, as when the master's spawn is refused, has nobody to end it but the sessions.
TEST(SessionControl, ASessionThatBreaksBeforeTheBattleSpawnsGoesBackToTheLobby) {
    MemoryNetwork network;
    Device master(network), guest(network);
    ASSERT_TRUE(master.Join("duel"));
    ASSERT_TRUE(guest.Join("duel"));
    // Held to the end of the test, so the cause of the lost start is also taken inside the guest's
    // runtime.
    const auto scope = guest.runtime.Enter();
    // The scene is loaded by hand and no battle is spawned in it, which leaves the lost link to be
    // handled by the sessions.
    guest.runtime.scenes.Load("Battle");
    guest.runtime.RunFor(0.5);
    network.Sever(1);
    guest.runtime.RunFor(0.5);
    EXPECT_EQ(guest.runtime.scenes.ActiveName(), "Lobby");
    EXPECT_EQ(LostStart::Take(), LostStart::Cause::LinkLost);
}

TEST(SessionControl, AQuickMatchKeepsARunningSessionAndOnlyLogsALongWait) {
    MemoryNetwork network;
    Device device(network);
    device.sessions.waitForPlayersTimeout = 30;
    ASSERT_TRUE(device.runtime.Await(device.sessions.StartSharedQuickMatchAsync()));
    // Kept to show that neither the second start nor the timeout after 31 seconds replaces the
    // running session.
    const auto* runner = device.sessions.Runner();
    ASSERT_TRUE(device.runtime.Await(device.sessions.StartSharedQuickMatchAsync()));
    device.runtime.RunFor(31);
    EXPECT_EQ(device.sessions.Runner(), runner);
    EXPECT_TRUE(device.runtime.Logged("WaitForPlayers timeout (1/2)"));
}

TEST(MatchContextSetters, EachKindOfMatchClearsWhatTheLastOneSet) {
    TestRuntime runtime;
    // Nearly every value here differs from what a plain match has, so a leftover would show after
    // the next setter. Empty names turn into "Player" and "AI", and a skill of 1.7 is held to 1.
    MatchContext::SetCampaignContext("", 1, "ch1_s2", "", 1.7f, AIStrategyType::Aggro, true, true, 4, 10, 15,
                                     true);
    EXPECT_EQ(std::tie(MatchContext::MyDisplayName(), MatchContext::OpponentDisplayName()),
              std::tuple("Player", "AI"));
    EXPECT_EQ(MatchContext::AiSkillLevel(), 1.f);

    MatchContext::SetMultiplayerContext("Me", 1, "You", 2, false);
    EXPECT_TRUE(MatchContext::IsPvp());
    EXPECT_FALSE(MatchContext::IsCampaignStage() || MatchContext::IsSpeedMode() ||
                 MatchContext::AiNoMisplay());
    EXPECT_EQ(MatchContext::AiStrategy(), AIStrategyType::Basic);
    EXPECT_EQ(MatchContext::AiBaseHp(), 15);
}

} // namespace
} // namespace tessivar
