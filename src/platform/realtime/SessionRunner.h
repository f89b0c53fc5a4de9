#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/realtime/ObjectReplicator.h"
#include "platform/realtime/PlayerRef.h"
#include "platform/realtime/SessionListener.h"
#include "platform/realtime/ShutdownReason.h"
#include "platform/runtime/Owner.h"

namespace tessivar {

class Runtime;
class SessionLink;
struct RelayFrame;

enum class SessionMode : std::uint8_t { SinglePlayer, Shared };

// One session in the current runtime, from its start to its shutdown; a runner is not started twice.
// It may be shut down, but not destroyed, inside one of its own callbacks.
class SessionRunner {
public:
    // Called once: with `ShutdownReason::Ok` when the session runs, otherwise with why it does not.
    using StartCallback = std::function<void(ShutdownReason)>;

    // A peer that provides input would be asked for it every tick. Moves travel as messages, so nothing asks
    // for it yet: the flag is kept for the session's owner to read.
    explicit SessionRunner(bool providesInput = false);
    ~SessionRunner();

    // The current runtime's session from its start to its shutdown, for whoever has to end a session that
    // no object of theirs has joined. Null when there is none.
    static SessionRunner* Current();

    // Running when the call returns.
    void StartSinglePlayer();

    // Joins or creates the session through the runtime's `SessionLinkFactory`; an empty name takes any open
    // one.
    void StartShared(const std::string& sessionName, StartCallback onDone = {});

    // Sends what is waiting, tells the listeners, despawns the object and leaves. Safe inside any callback.
    void Shutdown(ShutdownReason reason = ShutdownReason::Ok);

    // Master only: both peers load the scene, even if it is the active one. A repeat of a pending load counts
    // once.
    void LoadScene(int buildIndex);

    void AddListener(SessionListener& listener);
    void RemoveListener(SessionListener& listener);

    bool IsRunning() const { return stage == Stage::Running; }
    bool HasShutDown() const { return stage == Stage::ShutDown; }
    SessionMode Mode() const { return mode; }
    bool IsSinglePlayer() const { return mode == SessionMode::SinglePlayer; }
    bool ProvidesInput() const { return providesInput; }
    bool IsMasterClient() const { return IsRunning() && Master() == localPlayer; }
    const std::string& SessionName() const { return name; }
    PlayerRef LocalPlayer() const { return localPlayer; }
    PlayerRef Master() const { return players.empty() ? PlayerRef::None() : players.front(); }
    bool IsOtherPeer(PlayerRef player) const;
    std::span<const PlayerRef> ActivePlayers() const { return players; } // the master first
    int Tick() const { return tick; }                                    // at least 1 while running

    // The scenes that the master can take the other peer to.
    static constexpr std::array<std::string_view, 2> SharedScenes{"Lobby", "Battle"};
    // A master that sends more records than this that break their rules is left, as a broken link is.
    static constexpr int MaxRefusedRecords = 8;

    // Drops a record that breaks the rules of what it concerns, with a warning naming `why`. One without
    // which this peer cannot go on leaves the session at once, when the master sent it.
    void RefuseRecord(PlayerRef sender, std::string_view why, bool canGoOn = true);

private:
    enum class Stage : std::uint8_t { New, Joining, Running, ShutDown };

    void Start(SessionMode startMode, Stage firstStage);
    // No longer the current session.
    void Forget();
    void BeginFrame();
    void EndFrame();
    void RunTicks();
    void Flush();

    void ReceiveFrames();
    void HandleFrame(const RelayFrame& frame);
    void HandleWelcome(const RelayFrame& frame);
    void HandlePlayerJoined(PlayerRef player);
    void HandlePlayerLeft(PlayerRef player);
    void HandlePacket(std::span<const std::uint8_t> bytes, PlayerRef sender);
    void FollowSceneLoad(int buildIndex);
    void FollowMastersSceneLoad(int buildIndex);
    void FollowMastersTick(int announced);
    void Disconnect(ShutdownReason reason);

    template <class... Args>
    void Notify(void (SessionListener::*callback)(Args...), Args... args);

    Runtime& runtime;
    Stage stage = Stage::New;
    bool isShuttingDown = false;
    SessionMode mode = SessionMode::Shared;
    bool providesInput;
    std::string name;
    PlayerRef localPlayer;
    std::vector<PlayerRef> players;
    std::vector<SessionListener*> listeners;

    std::unique_ptr<SessionLink> link;
    StartCallback onStarted;
    double joinDeadline = 0;
    SessionPacket outgoing;
    ObjectReplicator replicator{*this, outgoing};

    int tick = 0;
    int sharedTick = 0; // the last one that the master announced
    bool hasSharedTick = false;
    double untickedSeconds = 0;

    std::optional<int> sessionScene; // the last one that the session loaded
    bool isLoadingScene = false;
    int refusedRecords = 0;
    Owner subscriptions;
};

} // namespace tessivar
