/*
 * Takes a battle from an empty table to its first turn. `SetUpTable` writes the opening values and
 * flips the coin; `BeginPhases` then starts a routine that waits out the setup, runs the mulligan,
 * grants the bonus card and opens play. The table has to be set up first, since the later steps
 * rely on the sides the coin chose. Mulligan requests arrive as messages beside the routine, and
 * the two meet in the replicated `mulliganDone` flags, which the routine polls every frame.
 */
#include "net/flow/MatchStart.h"

#include "net/BattleMatch.h"
#include "net/MatchContext.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Routine.h"

namespace tessivar {
namespace {

// Fixed pauses of the phase routine; outside the tutorial, the length of the setup comes from the
// settings instead.
constexpr double TutorialSetupSeconds = 0.15;
constexpr double ComputerMulliganSeconds = 0.5;
constexpr double AfterMulliganSeconds = 0.3;
constexpr double AfterSkippedMulliganSeconds = 0.1;
constexpr double FirstHandResendSeconds = 0.1;

} // namespace

MatchStart::MatchStart(BattleMatch& match) : match(match) {
    // The handler holds a bare pointer to this object, which therefore must not move or go away
    // while the messenger can still call it.
    match.messenger.On(wire::RPC_RequestMulligan, std::bind_front(&MatchStart::HandleMulliganRequest, this));
}

void MatchStart::SetUpTable() {
    auto& block = match.block;
    block.SetTurnCount(1);
    block.SetTurnEventId(1);
    block.SetCurrentPhase(GamePhase::Setup);
    FlipCoin();
    for (const int side : BothSides) {
        block.SetBaseHPOf(side, StartingBaseHp(side));
        block.SetEnergyOf(side, match.settings.StartingEnergy());
        block.SetEnergyCapOf(side, match.settings.StartingEnergy());
    }
}

void MatchStart::FlipCoin() {
    const auto& state = match.state;
    auto& block = match.block;
    // An active player who is already set is kept as the starting point of the flip.
    if (state.activePlayer.IsNone()) block.SetActivePlayer(match.seating.GetFirstPlayerFallback());
    if (MatchContext::IsTutorial()) {
        match.log.Info("[Phase] Tutorial: Player goes first (forced)");
    } else {
        // The log names the coin's face: with one seat taken the next player is the same one.
        const bool isSecondsTurn = Random::Shared().Value() < 0.5f;
        if (isSecondsTurn) block.SetActivePlayer(match.seating.GetNextPlayer(state.activePlayer));
        match.log.Info("[Phase] Coin flip result: Player{0} goes first", isSecondsTurn ? 1 : 0);
    }
    // Read after the flip has settled the active player. `GrantBonusCard` later finds the second
    // player through the first player's side.
    block.SetFirstPlayerSide(match.seating.ActiveSide());
    block.SetCurrentTurnSide(match.seating.ActiveSide());
}

// The tutorial's value comes before all others. A campaign stage may set each side's health by
// itself, and a side left at 0 or below gets the ordinary starting value.
int MatchStart::StartingBaseHp(int side) const {
    if (MatchContext::IsTutorial()) return match.settings.tutorialBaseHP;
    const int stageHp = side == 0 ? MatchContext::PlayerBaseHp() : MatchContext::AiBaseHp();
    return MatchContext::IsCampaignStage() && stageHp > 0 ? stageHp : match.settings.startingBaseHP;
}

void MatchStart::BeginPhases() {
    match.whileSpawned.StartRoutine(RunPhasesCo());
}

// A match that ends early, as when the opponent leaves, stays in the phase it had reached.
Routine MatchStart::RunPhasesCo() {
    const bool isTutorial = MatchContext::IsTutorial();
    for (const int side : BothSides)
        match.log.Info("[Phase] Hand already synced for side {0}, count={1}", side,
                       match.state.handCount[side]);
    const double setupSeconds = isTutorial ? TutorialSetupSeconds : match.settings.setupDuration;
    co_await Seconds(setupSeconds);
    match.log.Info("[Phase] Setup completed");
    // The match can end during the wait, and going on would move a finished match into the
    // mulligan phase.
    if (match.state.matchEnded) co_return;

    if (isTutorial) {
        match.log.Info("[Phase] Tutorial: Mulligan skipped");
        // The tutorial sets the same flags and sends the same announcement as a mulligan that was
        // played out.
        for (const int side : BothSides)
            match.block.SetMulliganDoneOf(side, true);
        AnnounceMulliganOver();
        co_await Seconds(AfterSkippedMulliganSeconds);
    } else {
        co_await MulliganCo();
    }
    // Serves both branches: `MulliganCo` also returns early from a match that has ended, without
    // saying so.
    if (match.state.matchEnded) co_return;

    if (!isTutorial) GrantBonusCard();
    BeginFirstTurn();
    co_await Seconds(FirstHandResendSeconds);
    match.handSync.SendBothHands();
}

// Waits until both sides are done, the timer runs out or the match ends. In the first two cases
// the hands are announced; an ended match leaves without that.
Routine MatchStart::MulliganCo() {
    auto& state = match.state;
    BeginMulligan();
    if (match.seating.IsSinglePlayer() && match.settings.enableAI) {
        co_await Seconds(ComputerMulliganSeconds);
        // Looked at after the pause, so that a side which is done by then is not completed and
        // announced a second time.
        if (!state.mulliganDone[1]) {
            CompleteMulligan(1);
            match.log.Info("[Phase] AI Mulligan auto-completed");
        }
    }

    while (!state.matchEnded && !AreBothSidesDone() && !state.mulliganTimer.Expired(match.network.Runner()))
        co_await NextFrame();
    if (state.matchEnded) co_return;

    if (!AreBothSidesDone()) match.log.Info("[Phase] Mulligan timeout!");
    // A side that has not answered in time is completed without slots, which leaves its hand as
    // dealt.
    for (const int side : BothSides)
        if (!state.mulliganDone[side]) CompleteMulligan(side);
    match.log.Info("[Phase] Mulligan ended, syncing hands");
    AnnounceMulliganOver();
    co_await Seconds(AfterMulliganSeconds);
}

void MatchStart::BeginMulligan() {
    // Cleared before the phase changes, because `HandleMulliganRequest` turns away a side whose
    // flag is still set.
    for (const int side : BothSides)
        match.block.SetMulliganDoneOf(side, false);
    match.block.SetMulliganTimer(
        TickTimer::FromSeconds(match.network.Runner(), match.settings.mulliganTimeLimit));
    match.block.SetCurrentPhase(GamePhase::Mulligan);
    match.log.Info("[Phase] Mulligan started");
    match.handSync.SendBothHands();
}

void MatchStart::AnnounceMulliganOver() {
    match.handSync.SendBothHands();
    match.messenger.Send(wire::RPC_BroadcastMulliganAllDone);
}

// Runs once the mulligan is over, so the bonus card cannot be swapped away in it.
void MatchStart::GrantBonusCard() {
    const CardId bonus = match.settings.secondPlayerCoinCardId;
    if (!match.settings.giveCoinToSecondPlayer || bonus == CardId::None) return;
    const int side = OtherSide(match.state.firstPlayerSide);
    const int slot = match.hands.Add(side, bonus);
    // No slot was free: the second player goes without the bonus card, and the match carries on.
    if (slot < 0) return;
    match.handSync.SendHandSyncPrivateToSideIfAuthority(side);
    match.log.Info("[Phase] Coin granted to second player (side={0}, slot={1})", side, slot);
}

// Unlike later turns, the first has no energy refill and no turn-start triggers.
void MatchStart::BeginFirstTurn() {
    // Leaving the mulligan phase also makes `HandleMulliganRequest` ignore requests that arrive
    // late.
    match.block.SetCurrentPhase(GamePhase::Playing);
    match.log.Info("[Phase] Playing started");
    match.turns.StartNewTurnTimer();
    match.log.Info("[Phase] First turn timer started, ActivePlayer={0}", match.state.activePlayer);
    match.dealer.BroadcastTurnStartDrawHandFxIfAuthority();
    match.log.Info("[Phase] First turn draw for ActivePlayer={0} (side={1})", match.state.activePlayer,
                   match.seating.ActiveSide());
}

void MatchStart::HandleMulliganRequest(PlayerRef sender, std::span<const std::uint8_t> slots) {
    const auto& state = match.state;
    const int side = match.seating.GetSideOfPlayer(sender);
    // Each side gets one mulligan: the first request sets its flag, and a repeat is dropped here,
    // as is one that comes after the timeout.
    if (state.currentPhase != GamePhase::Mulligan || state.mulliganDone[side] || state.matchEnded) return;
    match.log.Info("[Mulligan] RPC_RequestMulligan from side={0}, replacing {1} cards", side, slots.size());
    CompleteMulligan(side, slots);
}

// Shared by a player's request, the computer's turn and the timeout. It does not check the flag
// itself, so callers must make sure that the side is not done yet.
void MatchStart::CompleteMulligan(int side, std::span<const std::uint8_t> slots) {
    const auto& done = match.state.mulliganDone;
    match.block.SetMulliganDoneOf(side, true);
    // No slots means that the side keeps all its cards.
    if (!slots.empty()) match.dealer.SwapCards(side, slots);
    // The new hand goes to its own side only; the broadcast after it names the side and nothing
    // about its cards.
    match.handSync.SendHandSyncPrivateToSideIfAuthority(side);
    match.log.Info("[Mulligan] Side {0} replaced {1} cards", side, slots.size());
    match.messenger.Send(wire::RPC_BroadcastMulliganComplete, side);
    match.log.Info("[Mulligan] Side {0} completed. 0Done={1}, 1Done={2}", side, done[0].Get(), done[1].Get());
}

bool MatchStart::AreBothSidesDone() const {
    return match.state.mulliganDone[0] && match.state.mulliganDone[1];
}

} // namespace tessivar
