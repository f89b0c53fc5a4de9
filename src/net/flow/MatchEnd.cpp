#include "net/flow/MatchEnd.h"

#include "net/BattleMatch.h"

namespace tessivar {
namespace {

constexpr float MinReturnDelaySeconds = 0.5f;

} // namespace

MatchEnd::MatchEnd(BattleMatch& match) : match(match) {
    match.messenger.On(wire::RPC_RequestSurrender, std::bind_front(&MatchEnd::HandleSurrender, this));
}

bool MatchEnd::CheckAndEndMatchIfNeeded() {
    const PerSide<bool> fallen{match.state.baseHp[0] <= 0, match.state.baseHp[1] <= 0};
    if (!fallen[0] && !fallen[1]) return false;
    const PlayerRef survivor = match.seating.GetPlayerBySide(fallen[0] ? 1 : 0);
    EndMatchInternal(fallen[0] && fallen[1] ? PlayerRef::None() : survivor, "BaseHP reached 0");
    return true;
}

void MatchEnd::EndMatchInternal(PlayerRef winner, std::string_view reason) {
    const auto& state = match.state;
    if (!match.network.HasStateAuthority() || state.matchEnded) return;
    match.block.SetMatchEnded(true);
    match.block.SetWinner(winner);
    match.block.SetMatchEventId(state.matchEventId + 1);
    match.log.Warning("[BattleNetGameManager] MATCH ENDED | Winner={0} | reason={1}", winner, reason);

    if (!match.settings.autoReturnToLobby) return;
    const float delay = std::max(MinReturnDelaySeconds, match.settings.returnToLobbyDelaySeconds);
    match.block.SetReturnLobbyTimer(TickTimer::FromSeconds(match.network.Runner(), delay));
}

void MatchEnd::RequestSurrender() {
    if (match.state.matchEnded) return;
    if (match.seating.IsSinglePlayer()) {
        EndMatchInternal(match.seating.GetPlayerBySide(OtherSide(match.seating.LocalSide())),
                         "Surrender (SP)");
        return;
    }
    match.log.Info("[BattleNetGameManager] RequestSurrender()");
    match.messenger.Send(wire::RPC_RequestSurrender);
    match.stallWatch.NoteSurrenderAsked();
}

void MatchEnd::HandleSurrender(PlayerRef sender) {
    if (match.state.matchEnded) return;
    const int side = match.seating.GetSideOfPlayer(sender);
    match.log.Info("[BattleNetGameManager] Surrender from side={0}, winner=side{1}", side, OtherSide(side));
    EndMatchInternal(match.seating.GetPlayerBySide(OtherSide(side)), Format("Surrender by side {0}", side));
}

void MatchEnd::OnPlayerLeft(PlayerRef leaver) {
    const auto& state = match.state;
    // A session holds two players, so whoever leaves it is the opponent, whatever the seats say: one who left
    // before the battle spawned never got a seat, and a master can write any seat before it goes.
    if (!match.network.HasStateAuthority()) return;
    match.seating.Unseat(leaver);
    match.log.Warning("[BattleNetGameManager] OnPlayerLeft: {0} (order={1})", leaver,
                      match.seating.TurnOrder().size());

    // A survivor that has just inherited the block has no queue that could ever clear this flag.
    match.block.SetIsQueueProcessing(match.resolution.IsProcessing());
    if (state.matchEnded) return;
    Departure::SetLastMatchWasDisconnect(true);
    EndMatchInternal(match.seating.LocalPlayer(), Format("Opponent left: {0}", leaver));
}

} // namespace tessivar
