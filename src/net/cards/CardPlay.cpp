/*
 * Takes plays from a peer's request to the resolution queue. An immediate play is checked, paid
 * for and enqueued in one call; a deferred one is checked and paid for, then kept in the
 * replicated pending fields until its timer runs out, and enqueued then. While `isResolving` is
 * set no new play is accepted, but deferred requests wait in `playQueue` on the requesting peer
 * until `ProcessCardPlayQueue` sends them. The request methods only send or queue, and the
 * handlers make their own checks because the state can change on the way. A further route summons
 * a unit for energy alone.
 */
#include "net/cards/CardPlay.h"

#include "actionqueue/ActionQueueManager.h"
#include "content/cards/CardContent.h"
#include "content/cards/UnitContent.h"
#include "net/BattleMatch.h"
#include "net/cards/SpellTargets.h"

namespace tessivar {
namespace {

bool HasVisibleUnit(const AttackRules& rules, int side) {
    for (int cell = 0; cell < CellCount; ++cell)
        if (rules.IsVisibleUnit(side, cell)) return true;
    return false;
}

// The unit's play effects and the card's own share one target. Where neither selects any, a condition may
// still read a unit.
TargetFilter PlayTargetFilterOf(const CardDef& summon) {
    // The unit's own play effects win. Failing those, the first play effect in the card's list
    // that selects a target decides, and the summon effect itself is passed over.
    if (const auto filter = GetUnitPlayTargetFilter(summon.SummonUnitType()); filter != TargetFilter::None)
        return filter;
    for (const auto& effect : summon.effects)
        if (!effect.IsSummon() && effect.IsPlay() && effect.RequiresSelection()) return effect.targetFilter;
    return TargetFilter::AnyUnit;
}

} // namespace

CardPlay::CardPlay(BattleMatch& match) : match(match) {
    auto& messenger = match.messenger;
    // The phase, the end and a pending card are checked by the play itself, which says why it refuses.
    messenger.On(wire::RPC_PlayCardWithPlay, [this](PlayerRef sender, CardId card, auto... places) {
        // The values fill `Play` by position, so the order of its fields and of the arguments sent
        // by `RequestPlayCardWithPlay` must stay the same.
        if (sender == this->match.state.activePlayer && !this->match.turns.IsTurnEnding())
            PlayCardInternal(this->match.seating.ActiveSide(), {card, places...});
    });
    messenger.On(wire::RPC_PlayCard, std::bind_front(&CardPlay::HandleDeferredPlay, this));
    messenger.On(wire::RPC_Summon, std::bind_front(&CardPlay::HandleSummon, this));
}

// An immediate play is not kept for later: while a card is resolving it is dropped with a warning,
// where `RequestPlayCard` would queue it.
void CardPlay::RequestPlayCardWithPlay(const Play& play) {
    const GamePhase phase = match.state.currentPhase;
    if (phase != GamePhase::Playing)
        match.log.Warning("[Card] Play rejected: Phase={0} (not Playing)", phase);
    else if (match.seating.IsWaitingForOpponent())
        return;
    else if (match.state.isResolving)
        match.log.Warning("[Card] Play play rejected during resolve");
    else
        match.messenger.Send(wire::RPC_PlayCardWithPlay, play.card, play.summonIndex, play.handIndex,
                             play.targetSide, play.targetIndex);
}

// `play` is a copy, so the hand index and the target can be corrected on the way. Nothing is spent
// here; `PlaySummon` and `PlaySpell` pay after checks of their own.
void CardPlay::PlayCardInternal(int side, Play play) {
    const auto& state = match.state;
    if (state.matchEnded || state.isResolving || !IsSide(side)) return;
    if (state.currentPhase != GamePhase::Playing)
        return match.log.Warning("[Card] PlayCard rejected: Phase={0} (not Playing)",
                                 state.currentPhase.Get());
    const auto* def = CardContent::TryGet(play.card);
    if (!def) return match.log.Warning("[Card] Unknown card id={0}", ToInt(play.card));
    // From here on the index is the slot where the card was really found, which is the one `Pay`
    // empties.
    play.handIndex = FindInHand(side, play.card, play.handIndex);
    if (play.handIndex < 0) return match.log.Warning("[Card] Card {0} not found in hand (desync)", play.card);
    if (match.energy.Of(side) < def->cost) return match.log.Warning("[Card] Not enough energy");

    // An index past the board is folded into `TargetIndexNone`, so a stray value counts as no
    // target and not as a cell.
    if (play.targetIndex >= CellCount) play.targetIndex = TargetIndexNone;
    if (def->IsSummonCard())
        PlaySummon(side, *def, play);
    else
        PlaySpell(side, *def, play);
}

// The hand may have closed a gap since the request was made.
int CardPlay::FindInHand(int side, CardId card, int handIndex) const {
    // The requested slot wins while it still holds the card, so with two copies in hand the chosen
    // one is spent. Otherwise the card is searched for: a request for slot 3 whose card has moved
    // to slot 2 goes on with slot 2, and a negative result means that the hand no longer has it.
    if (match.hands.GetHandId(side, handIndex) == card) return ClampHandIndex(handIndex);
    const int slot = match.hands.Find(side, card);
    if (slot >= 0)
        match.log.Info("[Card] Hand index corrected: {0} → {1} (cardId={2})", handIndex, slot, card);
    return slot;
}

// The other peer can play again before its last unit has arrived; a second one sent there would be lost.
bool CardPlay::IsTaken(int side, int cell) const {
    // There may be no queue, and then the board alone decides. With one, a cell counts as taken
    // from the moment a waiting summon is headed for it, although the board still shows it empty.
    const auto* queue = match.resolution.Queue();
    return match.rules.IsOccupied(side, cell) || (queue && queue->CellsAwaitingSummons(side)[cell]);
}

// A summon card reaches the discard pile only when its unit dies.
void CardPlay::Pay(int side, const CardDef& def, int slot) {
    // The caller must have checked the cost. `Spend` stops at zero, so paying 5 with 3 left would
    // leave 0 and not fail.
    match.energy.Spend(side, def.cost);
    const CardId card = def.IsSpellCard() ? match.dealer.ConsumeAndReplace(side, slot)
                                          : match.hands.ConsumeWithoutDiscard(side, slot);
    // Sent once the card has left its slot, so the synced hand no longer holds it. The effect
    // message below uses the id that was returned, as the slot can't supply it any more.
    match.handSync.SendHandSyncPrivateToSideIfAuthority(side);
    match.messenger.Send(wire::RPC_PlayCardFx, side, slot, card);
}

void CardPlay::PlaySummon(int side, const CardDef& def, Play play) {
    const int unitType = def.SummonUnitType();
    if (!UnitContent::IsValid(unitType)) return match.log.Warning("[Card] Invalid unitType={0}", unitType);
    if (!IsCellIndex(play.summonIndex) || IsTaken(side, play.summonIndex))
        return match.log.Warning("[Card] Invalid summon index or occupied");

    // A bad play target does not refuse a summon. The target is dropped and the unit still
    // arrives, where a spell in the same position is lost altogether.
    if (!IsValidSpellTargetOnServer(match.rules, side, play.targetSide, play.targetIndex,
                                    PlayTargetFilterOf(def))) {
        // Without a cell index there was no target to lose, so the line is logged only when a cell
        // was named.
        if (IsCellIndex(play.targetIndex))
            match.log.Info("[Card] Play target empty at ({0},{1}), skipping Play", play.targetSide,
                           play.targetIndex);
        play.targetSide = play.targetIndex = -1;
    }

    // Every refusal lies above this line, so a refused summon keeps both its card and its energy.
    Pay(side, def, play.handIndex);
    match.log.Info("[Card] PlayCardWithPlay: {0} summon={1} PlayTarget=({2},{3})", def.name, play.summonIndex,
                   play.targetSide, play.targetIndex);
    match.resolution.PlayCardViaQueue(def, side, play.summonIndex, play.targetSide, play.targetIndex);
}

void CardPlay::PlaySpell(int side, const CardDef& def, const Play& play) {
    // A summon cell on a card that summons nothing means a mismatched request. It is refused
    // before payment, unlike a bad target.
    if (play.summonIndex != TargetIndexNone)
        return match.log.Warning("[Card] Not a summon card: {0}", def.name);
    // Payment has to come before the target check: the fizzle below returns early, and would
    // otherwise leave the card in hand and the energy unspent.
    Pay(side, def, play.handIndex);

    const auto filter = def.GetTargetFilter();
    if (!IsValidSpellTargetOnServer(match.rules, side, play.targetSide, play.targetIndex, filter)) {
        match.log.Info("[Card] ★ Spell FIZZLED: {0} - target ({1},{2}) invalid for filter={3}", def.name,
                       play.targetSide, play.targetIndex, filter);
        match.messenger.Send(wire::RPC_SpellFizzle, side, play.card);
        return;
    }
    match.log.Info("[Card] PlaySpell: {0} target=({1},{2})", def.name, play.targetSide, play.targetIndex);
    // Without a valid side both values become -1, so that a leftover cell index is not taken for a
    // target.
    if (IsSide(play.targetSide))
        match.resolution.ExecuteSpellViaQueue(play.card, side, play.targetSide, play.targetIndex);
    else
        match.resolution.ExecuteSpellViaQueue(play.card, side, -1, -1);
}

void CardPlay::RequestPlayCard(const PendingPlayRequest& request) {
    if (match.seating.IsWaitingForOpponent()) return;
    if (!match.state.isResolving) {
        match.messenger.Send(wire::RPC_PlayCard, request.card, request.targetIndex, request.handIndex);
    } else if (playQueue.size() < MaxQueueSize) {
        // The request keeps the hand index of this moment. Unlike an immediate play, a deferred
        // one is not searched for in the hand: `CheckDeferredCard` refuses it if that slot holds
        // another card by the time it arrives.
        playQueue.push_back(request);
        match.log.Info("[Card] Queued: cardId={0} target={1} hand={2} (queue={3})", ToInt(request.card),
                       request.targetIndex, request.handIndex, playQueue.size());
    } else {
        match.log.Warning("[Card] Queue full, request dropped");
    }
}

void CardPlay::ProcessCardPlayQueue() {
    if (playQueue.empty() || match.state.isResolving) return;
    // One request per call is enough, since an accepted play sets `isResolving` again and the rest
    // have to wait behind it. The request leaves the queue before it is sent, and is not put back
    // if it is refused.
    const auto request = playQueue.front();
    playQueue.erase(playQueue.begin());
    match.messenger.Send(wire::RPC_PlayCard, request.card, request.targetIndex, request.handIndex);
}

// All the checks that can refuse come before the first write to the block, so a refused play
// leaves no half-filled pending card behind.
void CardPlay::HandleDeferredPlay(PlayerRef sender, CardId card, int targetIndex, int handIndex) {
    if (!match.turns.MayMove(sender)) return;
    const int side = match.seating.ActiveSide();
    const auto* def = CardContent::TryGet(card);
    if (!def) return match.log.Warning("[Card] Unknown card id={0}", ToInt(card));
    if (!CheckDeferredCard(side, *def, handIndex)) return;
    const auto target = ChooseDeferredTarget(side, *def, targetIndex);
    if (!target) return;

    auto& block = match.block;
    const int slot = ClampHandIndex(handIndex);
    // From here until `ResolvePendingCardInternal` clears it, this flag holds back both kinds of
    // play and the direct summon request.
    block.SetIsResolving(true);
    block.SetResolveTimer(TickTimer::FromSeconds(match.network.Runner(), match.settings.resolveDelaySeconds));
    block.SetPendingCardId(ToInt(card));
    block.SetPendingCasterSide(side);
    block.SetPendingHandIndex(slot);
    block.SetPendingTargetIndex(*target);
    // Paid for on acceptance and not on resolving, so the same card and energy can't be used again
    // while the play is pending. The resolving step therefore takes no payment.
    Pay(side, *def, slot);
    match.log.Info("[Card] ACCEPT side={0} card={1} idx={2} -> resolve in {3:0.##}s (EN {4})", side, card,
                   slot, match.settings.resolveDelaySeconds, match.energy.Of(side));
}

bool CardPlay::CheckDeferredCard(int side, const CardDef& def, int handIndex) const {
    const auto& log = match.log;
    if (def.IsSummonCard() && !UnitContent::IsValid(def.SummonUnitType()))
        return log.Refuse("[Card] Invalid unitType={0} for SummonUnit (card={1})", def.SummonUnitType(),
                          def.Id());
    if (const CardId held = match.hands.GetHandId(side, handIndex); held != def.Id())
        return log.Refuse("[Card] Reject desync/hack. side={0} idx={1} expected={2} got={3}", side, handIndex,
                          held, def.Id());
    if (match.energy.Of(side) < def.cost)
        return log.Refuse("[Card] Not enough energy. side={0} EN={1} cost={2} card={3}", side,
                          match.energy.Of(side), def.cost, def.Id());
    return true;
}

// The cell to aim at, or `TargetIndexNone`; nothing when the play has to be refused.
std::optional<int> CardPlay::ChooseDeferredTarget(int side, const CardDef& def, int targetIndex) const {
    const auto filter = def.GetTargetFilter();
    if (def.IsSpellCard()) {
        const auto mode = def.GetTargetingMode();
        // A spell that neither selects nor aims at its own side does not depend on the cell: a bad
        // index becomes none, and the play goes on.
        if (mode != TargetingMode::Select && mode != TargetingMode::Self)
            return IsCellIndex(targetIndex) ? targetIndex : TargetIndexNone;
        // With no visible enemy unit there is nothing to choose, so the spell goes through without
        // a target, even if the request named a cell.
        if (filter == TargetFilter::EnemyUnit && !HasVisibleUnit(match.rules, OtherSide(side)))
            return TargetIndexNone;
    }

    // From here on a real cell is required, both for summons and for the spells that choose one.
    if (!IsCellIndex(targetIndex))
        match.log.Warning("[Card] Invalid targetIndex={0} card={1} filter={2}", targetIndex, def.Id(),
                          filter);
    else if (def.IsSummonCard() && IsTaken(side, targetIndex))
        match.log.Warning("[Card] SummonUnit rejected (cell occupied). side={0} idx={1}", side, targetIndex);
    else if (def.IsSummonCard() || CheckDeferredSpellCell(side, filter, targetIndex))
        return targetIndex;
    // The reason has been logged by now, either by a warning above or by `CheckDeferredSpellCell`.
    return std::nullopt;
}

// A deferred play names only the cell. For a unit of either side the caster's own comes first.
int CardPlay::DeferredTargetSide(int side, TargetFilter filter, int cell) const {
    // If side 0 aims at cell 4 and has no unit there, the target is side 1, whether or not that
    // cell is filled; the occupied test in `CheckDeferredSpellCell` settles that. The index check
    // keeps a missing target of -1 away from the board lookup.
    if (filter == TargetFilter::AnyUnit && IsCellIndex(cell) && !match.rules.IsOccupied(side, cell))
        return OtherSide(side);
    return TargetSideOf(filter, side);
}

bool CardPlay::CheckDeferredSpellCell(int side, TargetFilter filter, int cell) const {
    const auto& rules = match.rules;
    const auto& log = match.log;
    const int targetSide = DeferredTargetSide(side, filter, cell);
    const bool isOccupied = rules.IsOccupied(targetSide, cell);
    switch (filter) {
    case TargetFilter::AllyUnit:
    case TargetFilter::EnemyUnit:
    case TargetFilter::EnemyUnitOrBase:
        if (!isOccupied)
            return log.Refuse("[Card] {0} rejected (empty). side={1} idx={2}", filter, targetSide, cell);
        // Stealth hides a unit from the other side only, so a caster may aim at its own stealthed
        // units. `Refuse` is reached just when both tests before it fail, so an accepted cell logs
        // nothing.
        return targetSide == side || !rules.IsCellStealthed(targetSide, cell) ||
               log.Refuse("[Card] {0} rejected (stealthed). targetSide={1} idx={2}", filter, targetSide,
                          cell);
    case TargetFilter::AnyUnit:
        return (isOccupied && (targetSide == side || !rules.IsCellStealthed(targetSide, cell))) ||
               log.Refuse("[Card] AnyUnit rejected (empty or stealthed). idx={0}", cell);
    case TargetFilter::AllyEmpty:
    case TargetFilter::EnemyEmpty:
        return !isOccupied ||
               log.Refuse("[Card] {0} rejected (occupied). side={1} idx={2}", filter, targetSide, cell);
    // The remaining filters make no demand on the cell.
    default: return true;
    }
}

void CardPlay::ResolvePendingCardIfDue() {
    const TickTimer timer = match.state.resolveTimer;
    // A timer that is not running counts as due. Otherwise a pending card without one would never
    // resolve, and would block further plays.
    if (match.state.isResolving && (!timer.IsRunning() || timer.Expired(match.network.Runner())))
        ResolvePendingCardInternal();
}

void CardPlay::ResolvePendingCardInternal() {
    const auto& state = match.state;
    auto& block = match.block;

    // The pending values are copied out first, because the writes below reset the very fields that
    // `state` reads. A missing target is stored as `TargetIndexNone` but handed on as -1.
    const CardId card = ToCardId(state.pendingCardId);
    const int side = state.pendingCasterSide;
    const int target = state.pendingTargetIndex == TargetIndexNone ? -1 : state.pendingTargetIndex.Get();
    // Cleared before the card is looked up, so that an unknown id can't leave the match stuck in
    // resolving.
    block.SetIsResolving(false);
    block.SetResolveTimer({});
    block.SetPendingCardId(0);
    block.SetPendingCasterSide(0);
    block.SetPendingHandIndex(0);
    block.SetPendingTargetIndex(TargetIndexNone);

    const auto* def = CardContent::TryGet(card);
    if (!def) return match.log.Warning("[Resolve] Unknown card id={0}", ToInt(card));
    // The side is worked out from the board as it is now. For `AnyUnit` it can differ from the one
    // checked on acceptance, if the caster's unit has left the cell since.
    const int targetSide = DeferredTargetSide(side, def->GetTargetFilter(), target);
    // The cell comes before the side here, the reverse of `ExecuteSpellViaQueue`.
    match.resolution.ExecuteCardViaQueue(*def, side, target, targetSide);
    match.log.Info("[Resolve] Card executed: {0} target=({1},{2})", def->name, targetSide, target);
}

// While a card is resolving the request is dropped without a word, not queued.
void CardPlay::RequestSummon(int cellIndex, int unitType) {
    if (!match.state.isResolving && !match.seating.IsWaitingForOpponent())
        match.messenger.Send(wire::RPC_Summon, cellIndex, unitType);
}

// It takes no card, so against another player it would be a way to cheat.
void CardPlay::HandleSummon(PlayerRef sender, int cellIndex, int unitType) {
    if (!match.seating.IsSinglePlayer() || !match.turns.MayMove(sender)) return;
    if (!IsCellIndex(cellIndex) || !UnitContent::IsValid(unitType)) return;
    const int side = match.seating.ActiveSide();
    const int cost = Boards::GetUnitCost(unitType);

    // Energy is checked before the board is touched and spent only once `Summon` has succeeded, so
    // an occupied cell costs nothing. With energy 3 and cost 2, a successful summon leaves 1.
    if (match.energy.Of(side) < cost) {
        match.log.Warning("[Board] Summon REJECTED (energy 부족) side={0} energy={1} cost={2}", side,
                          match.energy.Of(side), cost);
    } else if (!match.boards.Summon(side, cellIndex, unitType)) {
        match.log.Warning("[Board] Summon REJECTED (occupied) side={0} idx={1}", side, cellIndex);
    } else {
        match.energy.Spend(side, cost);
        match.log.Info("[Board] Summon side={0} idx={1} type={2} cost={3} energy={4}", side, cellIndex,
                       unitType, cost, match.energy.Of(side));
    }
}

} // namespace tessivar
