/*
 * Owns the session runner and turns its callbacks into match events. Each start replaces the
 * runner, except a quick match that finds one running, and then reports the players, the match
 * start and, once enough players are there, that they are ready. Old runners are not destroyed on
 * the spot but move to a retired list that Update empties. `isStarting` keeps joins during a start
 * out of the count, and `playersReadySignaled` stops the ready event from repeating while the
 * session stays full.
 */
#include "net/NetRunnerController.h"

#include "net/BattleNetGameManager.h"
#include "net/flow/LostStart.h"
#include "platform/realtime/SessionRunner.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Task.h"

namespace tessivar {

NetRunnerController::NetRunnerController() = default;

NetRunnerController::~NetRunnerController() = default;

void NetRunnerController::Update() {
    // Retired runners are destroyed here and not where they were shut down, since that may happen
    // inside one of their own callbacks, which would then return into a destroyed object.
    retiredRunners.clear();
}

void NetRunnerController::OnDestroy() {
    // Unsubscribes first, so that the runner's destruction can't call back into this object.
    if (runner) runner->RemoveListener(*this);
    runner.reset();
    retiredRunners.clear();
}

SessionRunner* NetRunnerController::Runner() const {
    // A runner that has shut down by itself is still held in `runner`, but callers get null for
    // it.
    return runner && !runner->HasShutDown() ? runner.get() : nullptr;
}

bool NetRunnerController::IsRunning() const {
    return runner && runner->IsRunning();
}

void NetRunnerController::ShutDownRunner(ShutdownReason reason) {
    if (!runner) return;
    lines.Info("[NetRunnerController] Shutdown...");
    waitForPlayers.Stop();
    // `runner` is empty before Shutdown is called, so a nested call from a callback returns at
    // once. `retired` refers to the runner and not to the list entry, and so stays valid if the
    // list grows.
    auto& retired = *retiredRunners.emplace_back(std::move(runner));
    retired.Shutdown(reason);
    // Removed only after Shutdown, so that OnShutdown can still arrive here during it.
    retired.RemoveListener(*this);
}

Task<> NetRunnerController::ShutdownAsync() {
    ShutDownRunner(ShutdownReason::Ok);
    return CompletedTask();
}

void NetRunnerController::ReplaceRunner(std::string_view purpose) {
    if (runner)
        lines.Info("[NetRunnerController] Cleaning up {0} runner before {1} start.",
                   purpose == "QM" ? "stale" : "existing", purpose);
    // The reason matters: JoinAsync logs Replaced as called off and not as an error, and
    // OnShutdown doesn't take it for a failure.
    ShutDownRunner(ShutdownReason::Replaced);
    EnsureRunnerAsync();
}

Task<> NetRunnerController::EnsureRunnerAsync() {
    if (Runner()) return CompletedTask();
    // Only a runner that has already shut down gets here; a usable one was kept above. No step
    // waits, so callers can use `runner` right after the call.
    if (runner) retiredRunners.push_back(std::move(runner));
    runner = std::make_unique<SessionRunner>(provideInput);
    runner->AddListener(*this);
    ForgetPlayers();
    lines.Info("[NetRunnerController] Runner created.");
    return CompletedTask();
}

Task<bool> NetRunnerController::StartSinglePlayerAsync() {
    ReplaceRunner("SP");
    lines.Info("[NetRunnerController] StartGame(Single Player)...");
    isStarting = true;
    runner->StartSinglePlayer();
    isStarting = false;

    lines.Info("[NetRunnerController] Single Player match started.");
    SyncPlayersFromRunner();
    // Set by hand, because this path raises OnPlayersReady itself with a fixed count of 1 of 1 and
    // doesn't go through TrySignalPlayersReady.
    playersReadySignaled = true;
    OnMatchStarted();
    OnPlayerCountChanged(1, 1);
    OnPlayersReady();
    return CompletedTask<bool>(true);
}

Task<bool> NetRunnerController::StartSharedSessionAsync(std::string sessionName) {
    ReplaceRunner("session");
    lines.Info("[NetRunnerController] StartGame(Shared, session={0})...", sessionName);
    return JoinAsync(std::move(sessionName));
}

Task<bool> NetRunnerController::StartSharedQuickMatchAsync() {
    if (!IsRunning()) {
        ReplaceRunner("QM");
        lines.Info("[NetRunnerController] StartGame(Shared QuickMatch)...");
        return JoinAsync({});
    }
    lines.Info("[NetRunnerController] Runner already running.");
    // The session goes on and only its events are raised again for the caller. Readiness is
    // skipped if it was signaled before, and here it comes ahead of OnMatchStarted, the reverse of
    // JoinAsync.
    SyncPlayersFromRunner();
    NotifyPlayerCount();
    TrySignalPlayersReady();
    OnMatchStarted();
    return CompletedTask<bool>(true);
}

Task<bool> NetRunnerController::JoinAsync(std::string sessionName) {
    const TaskSource<ShutdownReason> started;
    isStarting = true;
    NotifyPlayerCount();
    // The callback holds its own copy of `started`, so it doesn't depend on this coroutine's
    // local.
    runner->StartShared(sessionName, [started](ShutdownReason reason) { started.SetResult(reason); });
    const ShutdownReason outcome = co_await started.GetTask();
    isStarting = false;

    if (outcome != ShutdownReason::Ok) {
        if (outcome == ShutdownReason::Replaced)
            lines.Info("[NetRunnerController] StartGame called off.");
        else
            Log::Error("[NetRunnerController] StartGame failed: {0}", outcome);
        // Raised for a replaced start too; only the log line differs.
        OnMatchFailed(std::string(ToString(outcome)));
        co_return false;
    }
    if (sessionName.empty())
        lines.Info("[NetRunnerController] Match started. Session={0}", runner->SessionName());
    else
        lines.Info("[NetRunnerController] Session joined: {0}", runner->SessionName());
    // Joins were ignored during the start, so the players present are taken over in one go.
    SyncPlayersFromRunner();
    NotifyPlayerCount();
    OnMatchStarted();
    // Started before the ready check, so that a session that is already full stops the wait again
    // at once.
    StartWaitPlayers();
    TrySignalPlayersReady();
    co_return true;
}

void NetRunnerController::StartWaitPlayers() {
    waitForPlayers.Stop();
    // A timeout of 0 or less turns the wait off. When it runs out, only a warning is logged; the
    // session stays open and later joins still count.
    if (waitForPlayersTimeout > 0 && !playersReadySignaled) waitForPlayers = StartRoutine(WaitForPlayersCo());
}

Routine NetRunnerController::WaitForPlayersCo() {
    co_await RealSeconds(waitForPlayersTimeout);
    if (IsRunning())
        lines.Warning("[NetRunnerController] WaitForPlayers timeout ({0}/{1}).", CurrentPlayers(),
                      ExpectedPlayers());
}

void NetRunnerController::ForgetPlayers() {
    players.clear();
    playersReadySignaled = false;
}

void NetRunnerController::SyncPlayersFromRunner() {
    players = {runner->ActivePlayers().begin(), runner->ActivePlayers().end()};
}

void NetRunnerController::NotifyPlayerCount() {
    OnPlayerCountChanged(CurrentPlayers(), ExpectedPlayers());
}

void NetRunnerController::TrySignalPlayersReady() {
    if (playersReadySignaled || CurrentPlayers() < ExpectedPlayers()) return;
    // Set before the event, so a call made from a subscriber can't signal twice.
    playersReadySignaled = true;
    waitForPlayers.Stop();
    lines.Info("[NetRunnerController] PlayersReady ({0}/{1}).", CurrentPlayers(), ExpectedPlayers());
    OnPlayersReady();
}

// Those who are there at the start are counted by the start itself, so that its events keep their order.
void NetRunnerController::OnPlayerJoined(PlayerRef player) {
    lines.Info("[NetRunnerController] OnPlayerJoined: {0}", player);
    // While starting, the player isn't even inserted. Otherwise a repeated join fails the insert
    // and is counted once.
    if (isStarting || !players.insert(player).second) return;
    NotifyPlayerCount();
    TrySignalPlayersReady();
}

void NetRunnerController::OnPlayerLeft(PlayerRef player) {
    lines.Info("[NetRunnerController] OnPlayerLeft: {0}", player);
    if (players.erase(player) == 0) return;
    // Allows a new signal: with 2 expected, going from 2 to 1 and back to 2 raises OnPlayersReady
    // again. An unknown player has returned above.
    if (CurrentPlayers() < ExpectedPlayers()) playersReadySignaled = false;
    NotifyPlayerCount();
}

void NetRunnerController::OnConnectedToServer() {
    lines.Info("[NetRunnerController] OnConnectedToServer");
}

void NetRunnerController::OnDisconnected(ShutdownReason reason) {
    lines.Warning("[NetRunnerController] DisconnectedFromServer: {0}", reason);
}

void NetRunnerController::OnShutdown(ShutdownReason reason) {
    lines.Warning("[NetRunnerController] OnShutdown: {0}", reason);
    ForgetPlayers();
    NotifyPlayerCount();

    // A battle that has spawned sees to its own end; one that never did would wait in its scene for ever.
    auto& scenes = SceneManager::Current();
    const auto* battle = BattleNetGameManager::Find();
    // Ok and Replaced are the reasons this class passes when it shuts a runner down itself, so
    // neither sends the player back to the lobby.
    const bool isFailure = reason != ShutdownReason::Ok && reason != ShutdownReason::Replaced;
    if (isFailure && scenes.ActiveName() == "Battle" && !(battle && battle->IsNetSpawned())) {
        lines.Warning("[NetRunnerController] The session ended before the battle began: back to the lobby");
        LostStart::Note();
        scenes.Load("Lobby");
    }
}

} // namespace tessivar
