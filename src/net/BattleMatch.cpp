/*
 * Runs one battle on one peer by calling its parts in a fixed order. Spawn divides by authority:
 * the authority seats the players, sets the table and deals, while the guest asks for its hand and
 * submits its deck. Each Tick then moves hands, stream, queued cards and the turn along, all over
 * one replicated state, until the match has ended and the return to the lobby comes due.
 */
#include "net/BattleMatch.h"

#include "net/BattleNetGameManager.h"
#include "net/LocalPlayerState.h"
#include "net/wire/EffectMessages.h"

namespace tessivar {

BattleMatch::BattleMatch(BattleNetGameManager& manager, const BattleState& state)
    : manager(manager), network(manager), state(state), block(manager), settings(manager.settings),
      events(manager), rules(manager.Rules()), whileSpawned(manager.WhileSpawned()) {
    // The parts are members with initializers of their own, so by the time the body runs they all
    // exist and can be routed to.
    RouteEffectMessages(*this);
}

void BattleMatch::Spawn() {
    Departure::SetLastMatchWasDisconnect(false);
    seating.CheckTurnOrder();
    if (network.HasStateAuthority())
        SpawnAsAuthority();
    else
        SpawnAsGuest();
    stream.InitializeActionStream();
    screen.CacheBoardViews();
    log.Info("[BattleNetGameManager] Spawned: authority={0} turn={1} active={2}", network.HasStateAuthority(),
             state.turnCount, state.activePlayer);
}

void BattleMatch::SpawnAsAuthority() {
    boards.InitBoardsIfAuthority();
    seating.SeatSessionPlayers();
    if (state.player[1] == PlayerRef::Computer())
        log.Info("[GM] Single Player: AI assigned as Player1 (side 1)");
    seating.EnsureInTurnOrder(seating.LocalPlayer());
    HandOverToLocalPlayer();

    start.SetUpTable();
    effects.InitEffectSystem();
    dealer.InitDecksAndHandsIfAuthority();
    turns.StartNewTurnTimer();
    resolution.InitActionQueueSystem();
    start.BeginPhases();
}

void BattleMatch::SpawnAsGuest() {
    HandOverToLocalPlayer();
    resolution.InitActionVisualizerOnly();
    log.Info("[BattleNetGameManager] Client spawned - requesting hand sync from host");
    messenger.Send(wire::RPC_RequestHandSync);
    deckSources.SubmitLocalDeckToHost();
}

// The players must be seated by now: the local player's side is fixed here.
void BattleMatch::HandOverToLocalPlayer() {
    seating.FixLocalSide();
    if (auto* localPlayer = LocalPlayerState::Find()) localPlayer->SetGameManager(&manager);
}

void BattleMatch::Despawn() {
    if (auto* localPlayer = LocalPlayerState::Find()) localPlayer->OnGameManagerDespawned();
    effects.CleanupEffectSystem();
    stream.CleanupActionStream();
    resolution.CleanupActionQueueSystem();
}

void BattleMatch::AdmitPlayer(PlayerRef player) {
    if (!network.HasStateAuthority() || state.matchEnded) return;
    seating.Seat(player);
    if (state.activePlayer.IsNone()) block.SetActivePlayer(state.player[0]);
    if (dealer.HasDealt() && player == state.player[1]) handSync.SendHandToLateJoiner();
    log.Info("[BattleNetGameManager] OnPlayerJoined: {0} (order={1}) Active={2}", player,
             seating.TurnOrder().size(), state.activePlayer);
}

void BattleMatch::Tick() {
    ReportPhase();
    if (const auto before = seating.CheckTurnOrder(); before && network.HasStateAuthority())
        handSync.SendHandsToNewPlayers(*before);
    stallWatch.Tick();
    // A false from the hand sync ends the tick here: no stream, card, turn or lobby step runs,
    // though the phase report, the seating check and the stall watch above already have.
    if (!handSync.Tick()) return;
    stream.Tick();
    cardPlay.ProcessCardPlayQueue();
    if (network.HasStateAuthority()) {
        cardPlay.ResolvePendingCardIfDue();
        // The end flag is read after the pending card's step, so a match that is over by then gets
        // no opponent's step or timeout and goes on to the lobby check.
        if (!state.matchEnded && state.currentPhase == GamePhase::Playing) TickTurn();
    }
    if (state.matchEnded) departure.ReturnToLobbyIfDue();
}

void BattleMatch::ReportPhase() {
    // Compared with the phase last reported, so two changes between ticks raise one event, for the
    // later phase.
    if (state.currentPhase == lastPhase) return;
    lastPhase = state.currentPhase;
    events.OnPhaseChanged(lastPhase);
}

void BattleMatch::TickTurn() {
    if (settings.enableAI && seating.IsSinglePlayer()) opponent.ProcessAITurnIfNeeded();
    turns.EndTurnIfTimedOut();
}

} // namespace tessivar
