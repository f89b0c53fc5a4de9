#include "net/flow/Departure.h"

#include <utility>

#include "net/BattleMatch.h"
#include "net/LocalPlayerState.h"
#include "net/flow/LostStart.h"
#include "platform/realtime/SessionRunner.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Services.h"

namespace tessivar {
namespace {

struct LastMatch {
    bool wasDisconnect = false;
    bool lostConnection = false;
};

} // namespace

bool Departure::LastMatchWasDisconnect() {
    return Services::Current().State<LastMatch>().wasDisconnect;
}

void Departure::SetLastMatchWasDisconnect(bool value) {
    auto& last = Services::Current().State<LastMatch>();
    last.wasDisconnect = value;
    if (!value) last.lostConnection = false;
}

bool Departure::LastMatchLostConnection() {
    return Services::Current().State<LastMatch>().lostConnection;
}

void Departure::ReturnToLobbyIfDue() {
    auto* runner = match.network.Runner();
    if (!match.settings.autoReturnToLobby || !match.state.returnLobbyTimer.Expired(runner)) return;
    if (!match.network.HasStateAuthority()) {
        LoadLobbyLocal("ReturnLobbyTimer expired (client)");
    } else {
        // Asked again on every tick until the scene change takes the battle away; the runner takes a repeat
        // of a load already under way as the same load.
        match.log.Warning("[BattleNetGameManager] ReturnLobbyTimer expired (host) -> LoadScene");
        runner->LoadScene(match.settings.lobbySceneBuildIndex);
    }
}

void Departure::RequestLeaveToLobby() {
    if (isLoadingLobby || std::exchange(hasAskedToLeave, true)) return;
    match.log.Info("[BattleNetGameManager] RequestLeaveToLobby()");
    if (auto* runner = match.network.Runner())
        runner->Shutdown(ShutdownReason::Ok);
    else
        LoadLobbyLocal("Left without a session");
}

void Departure::OnSessionEnded(std::string_view how, ShutdownReason reason) {
    if (std::exchange(hasSessionEnded, true) || reason == ShutdownReason::Replaced) return;

    // `Ok` is always this peer's own doing, and walking out must not count as a win.
    const bool isSinglePlayer = match.seating.IsSinglePlayer();
    const bool isUndecided = !match.state.matchEnded;
    if (isUndecided && !isSinglePlayer && reason != ShutdownReason::Ok)
        HandleDisconnectMidMatch(Format("{0}", reason));
    else
        LoadLobbyLocal(Format("{0}{1}: {2}", how, isUndecided && isSinglePlayer ? "(SP)" : "", reason));
}

void Departure::HandleDisconnectMidMatch(std::string_view reason) {
    const GamePhase phase = match.state.currentPhase;
    if (phase != GamePhase::Playing && phase != GamePhase::Mulligan) {
        match.log.Warning("[GM] Disconnect before match start ({0}): {1}", phase, reason);
        LostStart::Note();
        LoadLobbyLocal(reason);
        return;
    }

    // Seen from here, a peer that was cut off and a server that went away look alike, so this ends the
    // match without a winner. An opponent who left while this peer was still linked was reported as such.
    SetLastMatchWasDisconnect(true);
    Services::Current().State<LastMatch>().lostConnection = true;
    match.log.Warning("[GM] ★ Connection lost mid-match → no result | reason={0}", reason);
    if (auto* localPlayer = LocalPlayerState::Find(); localPlayer && !localPlayer->IsMatchEnded()) {
        localPlayer->NotifyMatchEnded(false);
        return;
    }
    Log::Error("[GM] LocalPlayerState not found for disconnect handling → fallback to lobby");
    LoadLobbyLocal(reason);
}

void Departure::LoadLobbyLocal(std::string_view why) {
    if (std::exchange(isLoadingLobby, true)) return;
    const int lobby = match.settings.lobbySceneBuildIndex;
    match.log.Warning("[BattleNetGameManager] LoadLobbyLocal ({0}) -> Scene {1}", why, lobby);
    SceneManager::Current().Load(lobby);
}

} // namespace tessivar
