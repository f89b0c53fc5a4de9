/*
 * Plays shared sessions between two complete games in one process, joined by a MemoryNetwork that
 * moves on only when a test advances it. Each Peer has its own runtime and runner, and its Counter
 * writes every callback into a diary together with the value of its state block at that moment.
 * Tests change the master's block or send messages, run some frames and compare the diaries, so
 * they check order and state at once. The peer that joins first has the authority.
 */
#include <gmock/gmock.h>

#include "platform/realtime/MemoryNetwork.h"
#include "platform/realtime/NetworkObject.h"
#include "platform/realtime/SessionRunner.h"
#include "platform/realtime/TickTimer.h"
#include "platform/runtime/Routine.h"
#include "support/runtime/TestRuntime.h"

namespace tessivar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Diary = std::vector<std::string>;

constexpr int BattleScene = 3;

// Writes down what happens to it, with the value that its block has at that moment.
class Counter : public Component, public NetworkObject {
public:
    explicit Counter(Diary& diary) : diary(diary) {}

    std::int32_t value = 0;

private:
    void Note(const std::string& what) { diary.push_back(Format("{0} {1}", what, value)); }

    void Awake() override { EnterScene(); }
    void OnDestroy() override { LeaveScene(); }
    // The block is the memory of value itself, so assigning to value changes the shared state, and
    // a block that arrives overwrites it.
    std::span<std::byte> StateBlock() override { return std::as_writable_bytes(std::span(&value, 1)); }
    void OnSpawned() override {
        // Only the authority sets 10, so "spawned 10" in the other diary proves that the block
        // arrived before OnSpawned was called.
        if (HasStateAuthority()) value = 10;
        Note("spawned");
    }
    void OnDespawned() override { Note("despawned"); }
    void OnMessage(NetMessageReader& message, PlayerRef sender) override {
        Note(Format("message {0} from {1} at", message.Index(), sender.value));
    }
    void OnReliableData(PlayerRef, std::span<const std::uint8_t>) override { Note("data"); }
    void OnPlayerLeft(PlayerRef) override { Note(HasStateAuthority() ? "left, in charge of" : "left"); }
    void OnDisconnected(ShutdownReason) override { Note("disconnected"); }
    void OnShutdown(ShutdownReason) override { Note("shutdown"); }

    Diary& diary;
};

// Never ends by itself and writes through a reference, so its owner has to stop it before the
// counter goes away.
Routine CountFrames(int& frames) {
    for (;;) {
        ++frames;
        co_await NextFrame();
    }
}

struct Peer {
    explicit Peer(MemoryNetwork& network) {
        runtime.services.Provide<SessionLinkFactory>(runtime.root, network);
        // Runs on each load of the scene, so object points to the new Counter after a reload.
        runtime.scenes.Register("Battle", [this](Scene& scene) { object = &scene.Add<Counter>(diary); });
    }

    Diary Heard() { return std::exchange(diary, {}); }

    // Declared before the runtime and therefore destroyed after it, as a Counter may still write
    // here while its scene is taken down.
    Diary diary;
    TestRuntime runtime;
    SessionRunner runner;
    Counter* object = nullptr;
};

class Session : public testing::Test {
protected:
    void Run(int frames = 20) {
        for (int frame = 0; frame < frames; ++frame) {
            // Both games step before the network moves on, with the master first.
            master.runtime.Step();
            other.runtime.Step();
            network.Advance(Runtime::FrameSeconds);
        }
    }

    void Join(Peer& peer) {
        peer.runner.StartShared("test");
        Run();
    }

    void StartBattle() {
        Join(master);
        Join(other);
        master.runner.LoadScene(BattleScene);
        Run();
        // Heard also empties the diary, so a test starts with a clean page.
        ASSERT_THAT(master.Heard(), ElementsAre("spawned 10"));
        ASSERT_THAT(other.Heard(), ElementsAre("spawned 10"));
    }

    MemoryNetwork network{0.1};
    Peer master{network};
    Peer other{network};
};

TEST_F(Session, TheBlockNeitherTrailsNorOvertakesTheMessages) {
    StartBattle();
    master.object->value = 11;
    master.object->Broadcast(NetMessage(1));
    // The block changes between the sends and again after them. The receiver must see 11 with the
    // message, 12 with the data and 13 at the end, though all arrive together.
    master.object->value = 12;
    master.object->SendReliableData(other.runner.LocalPlayer(), std::vector<std::uint8_t>{1});
    master.object->value = 13;
    // The authority hears its own broadcast at once, before any frame has run.
    EXPECT_THAT(master.Heard(), ElementsAre("message 1 from 1 at 11"));

    for (int frame = 0; frame < 20 && other.diary.empty(); ++frame)
        Run(1);
    EXPECT_THAT(other.Heard(), ElementsAre("message 1 from 1 at 11", "data 12"));
    EXPECT_EQ(other.object->value, 13) << "one frame's output is applied whole";
    EXPECT_THAT(master.Heard(), IsEmpty()) << "no echo";
}

TEST_F(Session, OnlyTheAuthorityWritesAndBroadcasts) {
    StartBattle();
    // The write, the broadcast and the scene change of the other peer have no effect on the
    // master; its request alone gets through. The master's own request is heard first, although it
    // was sent later.
    other.object->value = 99;
    other.object->Broadcast(NetMessage(1));
    other.object->SendRequest(NetMessage(2));
    other.runner.LoadScene(1);
    master.object->SendRequest(NetMessage(3));
    Run();
    EXPECT_THAT(master.Heard(), ElementsAre("message 3 from 1 at 10", "message 2 from 2 at 10"));
    EXPECT_THAT(other.Heard(), IsEmpty());
}

TEST_F(Session, AReloadStartsBothPeersAfreshAndDropsRequestsToTheOldObject) {
    StartBattle();
    master.object->value = 50;
    // Two loads in a row count as one reload, and the request was meant for the object that is
    // going away, so neither diary has a second spawn or a message.
    master.runner.LoadScene(BattleScene);
    master.runner.LoadScene(BattleScene);
    other.object->SendRequest(NetMessage(2));
    Run();
    EXPECT_THAT(master.Heard(), ElementsAre("despawned 50", "spawned 10"));
    EXPECT_THAT(other.Heard(), ElementsAre("despawned 50", "spawned 10"));
}

TEST_F(Session, ALateJoinerFollowsIntoTheSceneAndGetsThePresentBlock) {
    Join(master);
    master.runner.LoadScene(BattleScene);
    // The long run puts the master's tick far ahead, so the joiner has to take it over instead of
    // counting up from its own start.
    Run(600);
    master.object->value = 42;
    Join(other);
    EXPECT_THAT(other.Heard(), ElementsAre("spawned 42"));
    EXPECT_NEAR(other.runner.Tick(), master.runner.Tick(), 8);
}

TEST_F(Session, TheOtherPeerWaitsForTheAuthoritysSpawn) {
    Join(master);
    Join(other);
    // Loads the scene past the runner, so the object exists here before the master has one and
    // must not spawn yet.
    other.runtime.scenes.Load(BattleScene);
    Run();
    EXPECT_THAT(other.Heard(), IsEmpty());
    master.runtime.scenes.Load(BattleScene);
    Run();
    EXPECT_THAT(other.Heard(), ElementsAre("spawned 10"));
}

TEST_F(Session, TheSurvivorInheritsTheLastBlockBeforeItHearsOfTheLeaving) {
    StartBattle();
    master.object->value = 77;
    // No frame runs after the assignment, so shutting down has to send the last block itself.
    master.runner.Shutdown();
    Run();
    EXPECT_THAT(master.Heard(), ElementsAre("shutdown 77", "despawned 77"));
    EXPECT_THAT(other.Heard(), ElementsAre("left, in charge of 77"));

    network.Sever(1);
    Run();
    EXPECT_THAT(other.Heard(), ElementsAre("disconnected 77", "shutdown 77", "despawned 77"));
}

TEST_F(Session, WhatASpawnStartedEndsWithItThoughTheObjectStays) {
    StartBattle();
    int frames = 0;
    master.object->WhileSpawned().StartRoutine(CountFrames(frames));
    Run(3);
    ASSERT_GT(frames, 1);

    master.runner.Shutdown();
    // Taken after Shutdown, while the object is still in its scene: not one more frame may be
    // counted.
    const int framesWhileSpawned = frames;
    Run();
    EXPECT_THAT(master.Heard(), ElementsAre("shutdown 10", "despawned 10"));
    EXPECT_EQ(frames, framesWhileSpawned);
}

TEST_F(Session, TicksFollowRealTimeAndTheOtherPeersNeverGoBack) {
    StartBattle();
    const int start = master.runner.Tick();
    const auto timer = TickTimer::FromSeconds(&master.runner, 0.1f);
    // At 60 ticks a second, 0.1 s makes 6 ticks and the step of 0.5 s below makes 30.
    EXPECT_EQ(timer.RemainingTicks(&master.runner), 6);
    master.runtime.Step(0.5);
    EXPECT_EQ(master.runner.Tick(), start + 30);
    EXPECT_TRUE(timer.Expired(&master.runner));

    // The master stands still meanwhile. The other peer may run up to one second ahead, and
    // afterwards has to wait for the master instead of turning its tick back.
    other.runtime.RunFor(30);
    const int ahead = other.runner.Tick();
    EXPECT_LE(ahead, master.runner.Tick() + TicksPerSecond) << "it does not run away from a stalled master";
    Run();
    EXPECT_GE(other.runner.Tick(), ahead);
}

TEST_F(Session, AMasterThatAnnouncesAnAbsurdTickOrSceneDoesNoHarm) {
    // A bare link that opens the session first, and so speaks as the master once the real peer
    // joins.
    const auto impostor = network.Open("test");
    Join(other);
    SessionPacket packet;
    packet.Add(SessionRecord::Kind::Tick, INT32_MAX);
    packet.Add(SessionRecord::Kind::LoadScene, -7);
    packet.Add(SessionRecord::Kind::BlockChange, std::vector<std::uint8_t>{200, 1, 2, 3, 4});
    impostor->Send(packet.Bytes());
    Run(100);
    EXPECT_TRUE(other.runner.IsRunning());
    // Counting on from INT32_MAX would overflow, so a tick above zero shows that the announced one
    // was not simply taken over.
    EXPECT_GT(other.runner.Tick(), 0);
    EXPECT_EQ(other.runtime.scenes.ActiveName(), "");
}

} // namespace
} // namespace tessivar
