/*
 * Carries hands from the authority, which holds them, to the players who own them. The local
 * player is served by a direct call and a remote one by a reliable message, and both routes end in
 * ReceiveHandSyncPrivate, which stores the hand and passes it to the input state. If the local
 * player or the input state does not exist yet, the side is marked pending and applied later. Tick
 * drives the rest: the authority counts down a late joiner's delay, and the other peer retries
 * until a hand shows.
 */
#include "net/cards/HandSync.h"

#include <cstring>
#include <utility>

#include "net/BattleMatch.h"
#include "net/LocalPlayerState.h"
#include "net/ports/IBattleInputState.h"

namespace tessivar {
namespace {

constexpr std::size_t CardsOffset = 2;
// A type byte and a side byte, then 10 slots of 2 bytes: 2 + 20 = 22. Changing MaxHandSize or the
// width of CardId stops the build here until the message size follows.
static_assert(CardsOffset + sizeof(Hand) == HandSync::ReliableHandMsgSize);

} // namespace

HandSync::HandMessage HandSync::Encode(int side, const Hand& hand) {
    HandMessage message{ReliableMsg_HandSyncPrivate, static_cast<std::uint8_t>(ClampSide(side))};
    std::memcpy(&message[CardsOffset], hand.data(), sizeof hand);
    return message;
}

HandSync::HandSync(BattleMatch& match) : match(match) {
    match.messenger.On(wire::RPC_RequestHandSync, std::bind_front(&HandSync::HandleRequest, this));
}

void HandSync::SendHandSyncPrivateToSideIfAuthority(int side) {
    // HasDealt stands in for the authority test, since a peer that did not begin the match as its
    // authority has not dealt. The seat then decides the route; the computer's seat is passed over
    // silently, having no peer to send to.
    if (!match.dealer.HasDealt()) return;
    const PlayerRef player = match.seating.GetPlayerBySide(side);
    if (player.IsNone()) {
        match.log.Warning("[SendHandSyncPrivate] Player for side={0} is None, skipping", side);
    } else if (player == match.seating.LocalPlayer()) {
        ReceiveHandSyncPrivate(ClampSide(side), match.hands.Of(side));
    } else if (player != PlayerRef::Computer()) {
        match.network.SendReliableData(player, Encode(side, match.hands.Of(side)));
        match.log.Info("[SendHandSyncPrivate] Sent to {0} (side={1})", player, side);
    }
}

// Only a seated player is told a hand: the side of anybody else would read as side 0.
void HandSync::SendCurrentHandToPlayerIfAuthority(PlayerRef player, bool alsoBroadcastDrawFx) {
    if (!match.network.HasStateAuthority()) return;
    if (!match.dealer.HasDealt())
        return match.log.Warning("[SendCurrentHand] _deckInited=false, cannot send to {0}", player);
    if (!match.seating.IsSeated(player)) return;
    const int side = ClampSide(match.seating.GetSideOfPlayer(player));
    match.log.Info("[SendCurrentHand] Sending to {0} (side={1}, handCount={2})", player, side,
                   match.hands.GetPlayerHandCount(side));
    if (player == match.seating.LocalPlayer()) {
        match.log.Info("[SendCurrentHand] LocalPlayer - calling ReceiveHandSyncPrivate directly");
        ReceiveHandSyncPrivate(side, match.hands.Of(side));
    } else if (player != PlayerRef::Computer()) {
        match.log.Info("[SendCurrentHand] Sending ReliableData to {0}", player);
        match.network.SendReliableData(player, Encode(side, match.hands.Of(side)));
    }
    if (alsoBroadcastDrawFx)
        match.messenger.Send(wire::RPC_DrawHandFx, side, 0, 0, BattleEvents::DrawFxFlag_None);
}

void HandSync::SendBothHands() {
    for (const int side : BothSides)
        SendHandSyncPrivateToSideIfAuthority(side);
}

void HandSync::SendHandToLateJoiner() {
    // Starts the wait, or starts it over if one is running; ServeLateJoiner counts it up and
    // sends.
    lateJoinerWait = 0.f;
    match.log.Info("[OnPlayerJoined] Will send hand to {0} after {1}s delay", match.state.player[1],
                   PendingHandSyncDelay);
}

void HandSync::HandleRequest(PlayerRef sender) {
    if (!match.dealer.HasDealt()) {
        match.log.Warning(
            "[BattleNetGameManager] RPC_RequestHandSync from {0} - deck not inited yet, client will retry",
            sender);
        return;
    }
    const int side = match.seating.GetSideOfPlayer(sender);
    match.log.Info("[BattleNetGameManager] RPC_RequestHandSync from {0} (side={1}, serverHandCount={2})",
                   sender, side, match.hands.GetPlayerHandCount(side));
    SendCurrentHandToPlayerIfAuthority(sender);
    match.log.Info("[BattleNetGameManager] RPC_RequestHandSync from {0} - sent hand sync", sender);
}

void HandSync::RequestHandSyncFromHost() {
    // The authority already holds its hand, so it delivers locally without a request, and does
    // nothing while its own side is unconfirmed.
    if (match.network.HasStateAuthority()) {
        if (const auto* localPlayer = LocalPlayerState::Find(); localPlayer && localPlayer->IsSideConfirmed())
            SendHandSyncPrivateToSideIfAuthority(localPlayer->MySide());
        return;
    }
    match.log.Info("[BattleNetGameManager] RequestHandSyncFromHost - sending RPC");
    match.messenger.Send(wire::RPC_RequestHandSync);
}

void HandSync::OnReliableDataReceived(PlayerRef sender, std::span<const std::uint8_t> data) {
    // Hands flow one way, from the authority to the other peer. The emptiness test must stay ahead
    // of the reads of data[0].
    if (match.network.HasStateAuthority() || sender != match.network.StateAuthority() || data.empty()) return;
    match.log.Info("[OnReliableDataReceived] type={0}, from={1}, count={2}", data[0], sender, data.size());
    if (data[0] != ReliableMsg_HandSyncPrivate) return;
    // The side byte and 20 slot bytes are read below, so a shorter message has to stop here; extra
    // bytes at the end are ignored.
    if (data.size() < ReliableHandMsgSize) {
        match.log.Warning("[OnReliableDataReceived] HandSync data too short: {0} < {1}", data.size(),
                          ReliableHandMsgSize);
        return;
    }
    Hand hand;
    std::memcpy(hand.data(), &data[CardsOffset], sizeof hand);
    ReceiveHandSyncPrivate(ClampSide(data[1]), hand);
}

void HandSync::ReceiveHandSyncPrivate(int side, const Hand& hand) {
    // Stored before the checks below, which lets pendingSide hold just a side number: a later
    // apply reads the newest hand from here.
    lastHand[side] = hand;
    match.log.Info("[ReceiveHandSync] side={0}, cards=[{1}]", side, HandListing{hand});

    auto* localPlayer = LocalPlayerState::Find();
    if (!localPlayer) {
        pendingSide = side;
        match.log.Warning("[ReceiveHandSync] LocalPlayerState NULL → saved pending (side={0})", side);
        return;
    }
    match.log.Info("[ReceiveHandSync] LocalPlayerState.MySide={0}, received side={1}", localPlayer->MySide(),
                   side);
    // The first hand also tells this peer which side it plays. Once that is confirmed, a hand for
    // the other side is kept in lastHand but not shown.
    if (!localPlayer->IsSideConfirmed()) {
        localPlayer->ConfirmSide(side);
        match.log.Info("[ReceiveHandSync] ConfirmSide({0}) called", side);
    }

    if (localPlayer->MySide() != side)
        match.log.Warning("[ReceiveHandSync] MySide({0}) != received side({1}), NOT updating hand!",
                          localPlayer->MySide(), side);
    else if (ApplyHandToStateManager(side))
        match.log.Info("[ReceiveHandSync] BattleStateManager.SetHand(CardId[]) called directly");
    else
        match.log.Warning("[ReceiveHandSync] BattleStateManager NULL → saved pending (side={0})", side);
}

bool HandSync::ApplyHandToStateManager(int side) {
    auto* input = IBattleInputState::Find();
    // Delivery clears the pending mark and a missing input state sets it. lastHand[side] must hold
    // a value by now; both callers ensure it, because a hand is stored before its side can become
    // pending.
    pendingSide = input ? std::nullopt : std::optional(side);
    if (input) input->SetHand(*lastHand[side]);
    return input != nullptr;
}

bool HandSync::TryApplyPendingHandSync() {
    auto* localPlayer = LocalPlayerState::Find();
    if (!pendingSide || !localPlayer) return false;
    const int side = *pendingSide;
    if (!localPlayer->IsSideConfirmed()) {
        localPlayer->ConfirmSide(side);
        match.log.Info("[PendingHandSync] ConfirmSide({0}) called", side);
    }

    if (localPlayer->MySide() != side || !ApplyHandToStateManager(side)) return false;
    match.log.Info("[PendingHandSync] ★ Applied pending hand sync (side={0})", side);
    return true;
}

bool HandSync::CopyLastHandTo(int side, std::span<CardId> destination) const {
    // Without a stored hand the destination is left untouched, so callers must look at the answer
    // before reading it.
    if (lastHand[side]) CopySlots(*lastHand[side], destination);
    return lastHand[side].has_value();
}

bool HandSync::Tick() {
    if (!match.network.HasStateAuthority()) return RetryUntilHandArrives();
    ServeLateJoiner();
    return true;
}

// Seats are compared one by one: if only side 1 changes during Playing, from empty to a player,
// that player alone gets a hand. A seat that became empty gets nothing.
void HandSync::SendHandsToNewPlayers(PerSide<PlayerRef> before) {
    const auto& state = match.state;
    const GamePhase phase = state.currentPhase;
    const bool isBetweenDealAndPlay = phase == GamePhase::Setup || phase == GamePhase::Mulligan;
    if (match.dealer.HasDealt() && isBetweenDealAndPlay)
        match.log.Info("[RebuildTurnOrder] Skip hand sync during {0}", phase);
    // A peer that inherited the block never dealt, and knows no hand to send.
    for (const int side : BothSides)
        if (match.dealer.HasDealt() && !isBetweenDealAndPlay && state.player[side] != before[side] &&
            !state.player[side].IsNone())
            SendCurrentHandToPlayerIfAuthority(state.player[side]);
}

void HandSync::ServeLateJoiner() {
    const auto& state = match.state;
    // The wait stands still while seat 1 is empty. With ticks of 0.25 s, the first would reach
    // 0.25 and go on waiting, and the second 0.5, past the 0.3 delay.
    if (!lateJoinerWait || state.player[1].IsNone()) return;
    if ((*lateJoinerWait += TickSeconds) < PendingHandSyncDelay) return;
    lateJoinerWait.reset();
    SendCurrentHandToPlayerIfAuthority(state.player[1]);
    match.log.Info("[BattleNetGameManager] Delayed hand sync sent to {0}", state.player[1]);
}

bool HandSync::RetryUntilHandArrives() {
    // Reaching the limit means finished, whether the hand arrived or the requests ran out, which
    // is why success sets the count to the limit.
    if (retryCount >= MaxHandSyncRetries) return true;
    // Tried ahead of the timer, so a hand that came too early need not wait out the retry
    // interval.
    if (TryApplyPendingHandSync()) {
        retryCount = MaxHandSyncRetries;
        match.log.Info("[BattleNetGameManager] Pending hand applied, stopping retries");
    }
    if ((retryTimer += TickSeconds) < HandSyncRetryInterval) return true;
    retryTimer = 0.f;

    const auto* input = IBattleInputState::Find();
    // An absent input state uses up no retry, because the count is raised further down. The timer
    // was just reset, so the next look comes a full interval later.
    if (!input)
        return match.log.Refuse("[BattleNetGameManager] BattleStateManager.Instance is null, waiting...");
    if (input->HandCount() > 0) {
        retryCount = MaxHandSyncRetries;
        match.log.Info("[BattleNetGameManager] Client hand received ({0} cards), stopping retries",
                       input->HandCount());
    } else {
        // The count goes up inside the log call's argument: without this line, retryCount would
        // stand still and the requests would not stop at the limit.
        match.log.Info("[BattleNetGameManager] Client hand empty, retrying sync ({0}/{1})", ++retryCount,
                       MaxHandSyncRetries);
        match.messenger.Send(wire::RPC_RequestHandSync);
    }
    return true;
}

} // namespace tessivar
