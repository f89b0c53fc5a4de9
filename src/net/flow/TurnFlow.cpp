/*
 * Takes a turn from its end to the start of the next one. A request, an expired timer or the
 * computer opponent leads to EndTurnInternal, which records a pending transition and starts the
 * idle units' attacks and the turn-end triggers. CompleteTurnTransition later consumes that
 * record, checks for the end of the match and begins the next turn. While the record is set,
 * IsTurnOpen answers false and so MayMove refuses moves.
 */
#include "net/flow/TurnFlow.h"

#include <utility>

#include "content/decks/SpeedModeConfig.h"
#include "net/BattleMatch.h"
#include "net/MatchContext.h"

namespace tessivar {

TurnFlow::TurnFlow(BattleMatch& match) : match(match) {
    // The handler keeps a pointer to this object, so the object must stay at its address for as
    // long as the handler can be called.
    match.messenger.On(wire::RPC_EndTurn, std::bind_front(&TurnFlow::HandleEndTurnRequest, this));
}

bool TurnFlow::IsTurnOpen() const {
    return match.state.currentPhase == GamePhase::Playing && !match.state.matchEnded && !pendingTransition;
}

bool TurnFlow::MayMove(PlayerRef player) const {
    return IsTurnOpen() && player == match.state.activePlayer && !match.state.isResolving;
}

void TurnFlow::HandleEndTurnRequest(PlayerRef sender) {
    const auto& state = match.state;
    if (state.matchEnded) return;
    if (state.currentPhase == GamePhase::Playing && sender == state.activePlayer)
        EndTurnInternal();
    else
        match.log.Warning("[BattleNetGameManager] EndTurn REJECTED source={0}, active={1}", sender,
                          state.activePlayer);
}

void TurnFlow::EndTurnIfTimedOut() {
    // The timer can stay expired while the queue drains, and the pending check stops it from
    // ending the same turn twice.
    if (!pendingTransition && match.state.turnTimer.Expired(match.network.Runner()))
        EndTurnInternal(match.state.activePlayer);
}

void TurnFlow::EndTurnInternal(PlayerRef timedOutPlayer) {
    if (match.state.isResolving) {
        match.cardPlay.ResolvePendingCardIfDue();
        return;
    }
    if (match.state.isQueueProcessing && !ResetQueueIfStuck()) return;
    queueBlockCount = 0;
    if (match.state.matchEnded) return;

    pendingTransition = Transition{timedOutPlayer};
    const int side = match.seating.ActiveSide();
    match.combat.AutoAttackIdleUnits(side);
    match.resolution.TriggerTurnEnd(side);
    match.log.Info("[GM] EndTurnInternal: TurnEnd enqueued for side={0}, waiting for queue completion", side);
}

// A reset loses effects that were paid for, so an attempt counts only against a queue that has stopped
// moving.
bool TurnFlow::ResetQueueIfStuck() {
    if (!match.resolution.IsStalled()) {
        queueBlockCount = 0;
        return false;
    }
    // The attempt is counted inside the log call, so that call cannot simply be dropped. Attempts
    // 1 to 4 leave the turn open, and the fifth abandons the queue.
    match.log.Info("[GM] EndTurnInternal blocked - queue still processing (attempt {0}/{1})",
                   ++queueBlockCount, MaxQueueBlockBeforeForceReset);
    if (queueBlockCount < MaxQueueBlockBeforeForceReset) return false;

    Log::Error("[GM] ❌ Queue stuck detected! Force-resetting queue after {0} blocked attempts",
               queueBlockCount);
    match.resolution.Abandon();
    return true;
}

void TurnFlow::CompleteTurnTransition() {
    // The record is cleared first, so a second call finds nothing and the turn passes once.
    const auto transition = std::exchange(pendingTransition, std::nullopt);
    if (!transition) return;

    const auto& state = match.state;
    match.block.SetLastTurnPlayer(transition->timedOutPlayer);
    // A turn ended by request carries no timed-out player, so the flag becomes false.
    match.block.SetLastTurnWasTimeout(!state.lastTurnPlayer.IsNone());
    if (state.lastTurnWasTimeout)
        match.log.Warning("[BattleNetGameManager] Turn TIMEOUT by {0}", state.lastTurnPlayer);

    match.end.CheckAndEndMatchIfNeeded();
    if (!state.matchEnded) BeginNextTurn();
}

void TurnFlow::BeginNextTurn() {
    const auto& state = match.state;
    match.block.SetTurnCount(state.turnCount + 1);
    match.block.SetTurnEventId(state.turnEventId + 1);
    // The side and energy below depend on the new player, and a speed mode timer on the new turn
    // count, so these are written first.
    match.block.SetActivePlayer(match.seating.GetNextPlayer(state.activePlayer));
    const int side = match.seating.ActiveSide();
    match.block.SetCurrentTurnSide(side);

    match.energy.GrantStartTurnEnergy(side);
    match.boards.OnTurnStartCombatReset(side);
    StartNewTurnTimer();
    match.dealer.BroadcastTurnStartDrawHandFxIfAuthority();
    match.log.Info("[BattleNetGameManager] EndTurn -> Turn={0} Active={1}", state.turnCount,
                   state.activePlayer);
    match.resolution.TriggerTurnStart(side);
}

float TurnFlow::TurnDurationSeconds() const {
    if (MatchContext::IsSpeedMode()) return SpeedModeConfig::GetTurnDuration(match.state.turnCount);
    // A setting of 0 still gives a turn of 1 second.
    return std::max(1.f, match.settings.turnDurationSeconds);
}

// The tutorial's pages cover the board for as long as the player reads them, so its turns have no limit.
void TurnFlow::StartNewTurnTimer() {
    if (MatchContext::IsTutorial()) return;
    match.block.SetTurnTimer(TickTimer::FromSeconds(match.network.Runner(), TurnDurationSeconds()));
}

} // namespace tessivar
