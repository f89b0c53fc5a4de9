#pragma once

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/realtime/SessionListener.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Singleton.h"
#include "platform/runtime/Task.h"

namespace tessivar {

class SessionRunner;

// Starts and stops the sessions that battles run in, one at a time, and tells when enough players are there.
// It lives in the persistent scene. Wait for one start to end before beginning another.
class NetRunnerController final : public Component,
                                  public Singleton<NetRunnerController>,
                                  private SessionListener {
public:
    NetRunnerController();
    ~NetRunnerController() override;

    bool log = true;
    // Handed to each runner when it is made.
    bool provideInput = false;
    int expectedPlayers = 2;
    // Seconds after which a wait for players is logged as timed out; 0 is never.
    float waitForPlayersTimeout = 0.f;

    Event<> OnMatchStarted;
    Event<const std::string& /*reason*/> OnMatchFailed;
    Event<int /*current*/, int /*expected*/> OnPlayerCountChanged;
    Event<> OnPlayersReady;

    // Null before the first start and after a shutdown.
    SessionRunner* Runner() const;
    bool IsRunning() const;
    int CurrentPlayers() const { return static_cast<int>(players.size()); }
    int ExpectedPlayers() const { return std::max(1, expectedPlayers); }

    // Each ends the session before it, without sending its battle back to the lobby. The events are raised
    // before the result arrives.
    Task<bool> StartSinglePlayerAsync();
    Task<bool> StartSharedSessionAsync(std::string sessionName);
    // Joins any open session, unless one is running already.
    Task<bool> StartSharedQuickMatchAsync();
    void StartSharedQuickMatch() { StartSharedQuickMatchAsync(); }
    Task<> ShutdownAsync();
    // Creates a runner, not yet started, when there is none.
    Task<> EnsureRunnerAsync();

private:
    void Awake() override { ClaimInstance(this); }
    void Update() override;
    void OnDestroy() override;

    void OnConnectedToServer() override;
    void OnPlayerJoined(PlayerRef player) override;
    void OnPlayerLeft(PlayerRef player) override;
    void OnDisconnected(ShutdownReason reason) override;
    void OnShutdown(ShutdownReason reason) override;

    void ReplaceRunner(std::string_view purpose);
    void ShutDownRunner(ShutdownReason reason);
    Task<bool> JoinAsync(std::string sessionName);

    void ForgetPlayers();
    void SyncPlayersFromRunner();
    void NotifyPlayerCount();
    void TrySignalPlayersReady();
    void StartWaitPlayers();
    Routine WaitForPlayersCo();

    SwitchedLog lines{log};
    std::unique_ptr<SessionRunner> runner;
    // A runner may be shut down from one of its own callbacks, so it is freed a little later.
    std::vector<std::unique_ptr<SessionRunner>> retiredRunners;
    std::set<PlayerRef> players;
    bool isStarting = false;
    bool playersReadySignaled = false;
    RoutineHandle waitForPlayers;
};

} // namespace tessivar
