/*
 * Translates the action queue's reads and changes into calls on the match's own parts, such as its
 * boards, energy, dealer and stream. Little is decided here; bouncing a unit, granting a keyword
 * and hitting a base are the places where several parts must be combined in order. The methods
 * that change state do not ask for authority themselves: HasStateAuthority is there for the
 * caller.
 */
#include "net/resolution/QueueContext.h"

#include "content/cards/CardContent.h"
#include "net/BattleMatch.h"

namespace tessivar {

bool QueueContext::HasStateAuthority() const {
    return match.network.HasStateAuthority();
}

void QueueContext::RecordActionToStream(const GameAction& action) {
    match.stream.RecordActionToStream(action);
}

void QueueContext::BroadcastActionStream() {
    match.stream.BroadcastActionStream();
}

void QueueContext::CheckVictoryCondition() {
    match.end.CheckAndEndMatchIfNeeded();
}

const BoardCells& QueueContext::GetBoard(int side) const {
    // Hands out a reference, not a snapshot, so a caller that keeps it across a change to the
    // board must expect to see the new contents. side is used as an index without a check.
    return match.state.board[side];
}

void QueueContext::SetCell(int side, int index, BoardCell cell) {
    match.boards.SetCell(side, index, cell);
}

void QueueContext::ClearCell(int side, int index) {
    match.boards.ClearCell(side, index);
}

void QueueContext::SummonUnitForQueue(int side, int cellIndex, int unitType) {
    // The result only decides whether to log; the queue is not told when nothing was summoned.
    if (match.boards.Summon(side, cellIndex, unitType))
        match.log.Info("[GM] SummonUnitForQueue: side={0} cell={1} type={2}", side, cellIndex, unitType);
}

void QueueContext::IncrementAttacksUsed(int side, int index) {
    match.boards.IncrementAttacksUsed(side, index);
}

void QueueContext::ApplyHeal(int side, int cellIndex, int amount) {
    match.boards.ApplyHeal(side, cellIndex, amount);
}

void QueueContext::ApplyBuff(int side, int cellIndex, UnitStats buff) {
    match.boards.ApplyBuff(side, cellIndex, buff);
}

void QueueContext::BreakStealth(int side, int index) {
    match.boards.BreakStealth(side, index);
}

void QueueContext::SilenceUnit(int side, int index) {
    match.boards.SilenceUnit(side, index);
}

// Answers -1 for an empty cell and 0 for a token. The card is lost when the hand is full.
int QueueContext::BounceUnitToHand(int side, int index) {
    const auto* unit = match.boards.FindUnit(side, index);
    if (!unit) return -1;
    // Read before ClearCell, because unit is a pointer and need not describe this unit once its
    // cell is emptied.
    const int unitType = unit->unitType;
    const CardId card = CardContent::GetCardIdByUnitType(unitType);
    match.boards.ClearCell(side, index);

    if (card != CardId::None) {
        // Slot 0 is a valid answer, so only a negative one means that the hand was full. The hand
        // is sent to its side only when a card went in.
        if (const int slot = match.hands.Add(side, card); slot >= 0) {
            match.handSync.SendHandSyncPrivateToSideIfAuthority(side);
            match.log.Info("[Board] BounceUnitToHand: card added to hand slot={0}", slot);
        } else {
            match.log.Info("[Board] BounceUnitToHand: hand full, card lost");
        }
    }
    match.log.Info("[Board] BounceUnitToHand: ({0},{1}) type={2} cardId={3}", side, index, unitType,
                   ToInt(card));
    // The id is returned even when the card was lost, so the caller cannot learn from it whether
    // the hand grew.
    return ToInt(card);
}

void QueueContext::TransformUnit(int side, int index, int newUnitType) {
    match.boards.TransformUnit(side, index, newUnitType);
}

void QueueContext::GrantKeyword(int side, int cellIndex, int keywordId) {
    // The message goes out only after a successful grant. A failure on an empty cell passes in
    // silence; on an occupied one the keyword id is blamed.
    if (match.boards.GrantKeyword(side, cellIndex, keywordId))
        match.messenger.Send(wire::RPC_GrantKeywordFx, side, cellIndex, keywordId);
    else if (IsCellOccupied(side, cellIndex))
        match.log.Warning("[AQ Context] Unknown keywordId: {0}", keywordId);
}

int QueueContext::GetBaseHp(int side) const {
    return match.state.baseHp[side];
}

void QueueContext::ApplyBaseAttack(int attackerSide, int attackerIndex, int damage) {
    const int defender = OtherSide(attackerSide);
    // Bound by reference so that the log line below reads the entry again after SetBaseHPOf,
    // instead of a value saved before the hit.
    const auto& hp = match.state.baseHp[defender];
    // Stops at zero: with 5 hit points and 8 damage, 5 - 8 = -3 becomes 0. The message that
    // follows is still built from the full 8, not from the 5 that were lost.
    match.block.SetBaseHPOf(defender, std::max(0, hp - damage));
    match.messenger.Send(wire::RPC_BaseAttackFx, attackerSide, attackerIndex, ToCellValue(damage));
    match.log.Info("[GM] ApplyBaseAttack: ({0},{1}) dmg={2} -> Base{3} HP={4}", attackerSide, attackerIndex,
                   damage, defender, hp);
}

void QueueContext::ApplyBaseHeal(int side, int amount) {
    const auto& hp = match.state.baseHp[side];
    match.block.SetBaseHPOf(side, HealedBaseHp(hp, amount, match.settings.startingBaseHP));
    match.log.Info("[GM] ApplyBaseHeal: side={0} heal={1} -> Base{0} HP={2}", side, amount, hp);
}

int QueueContext::GetCurrentEnergy(int side) const {
    return match.energy.Of(side);
}

int QueueContext::GetMaxEnergy(int side) const {
    return match.state.energyCap[side];
}

void QueueContext::GainEnergy(int side, int amount) {
    match.energy.GainUpToCap(side, amount);
}

void QueueContext::SpendEnergy(int side, int amount) {
    match.energy.Spend(side, amount);
}

int QueueContext::GetHandCount(int side) const {
    return match.hands.CountHandCards(side);
}

void QueueContext::DrawCards(int side, int count) {
    match.dealer.DrawCards(side, count);
}

void QueueContext::DiscardRandomCards(int side, int count) {
    match.dealer.DiscardRandomCards(side, count);
}

void QueueContext::DiscardRandomFromDeck(int side, int count) {
    match.dealer.DiscardRandomFromDeck(side, count);
}

void QueueContext::DiscardRandomFromHand(int side, int count) {
    match.dealer.DiscardRandomFromHand(side, count);
}

void QueueContext::PushUnitCardToDiscard(int side, int unitType) {
    match.piles.PushDiscard(side, CardContent::GetCardIdByUnitType(unitType));
}

IPileSearchContext* QueueContext::SearchContext() {
    // Points into the match, which keeps ownership; the caller must not delete it or use it after
    // the match is gone.
    return &match.pileSearch;
}

} // namespace tessivar
