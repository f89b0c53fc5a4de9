/*
 * Changes the hands slot by slot and refreshes the hand count when cards come or go; a full hand
 * or an absent card answers -1.
 */
#include "net/cards/Hands.h"

#include <algorithm>
#include <utility>

namespace tessivar {

int Hands::Find(int side, CardId card) const {
    const auto found = std::ranges::find(hands[side], card);
    return found == hands[side].end() ? -1 : static_cast<int>(found - hands[side].begin());
}

int Hands::Add(int side, CardId card) {
    const int slot = FindFirstEmptyHandSlot(side);
    if (slot >= 0) SetHandId(side, slot, card);
    return slot;
}

void Hands::SetHandId(int side, int slot, CardId card) {
    hands[side][ClampHandIndex(slot)] = card;
    UpdateHandCountIfAuthority(side);
}

CardId Hands::ConsumeWithoutDiscard(int side, int slot) {
    const CardId card = std::exchange(hands[side][ClampHandIndex(slot)], CardId::None);
    // Cards after the slot move one to the left, so slot numbers a caller kept from before are
    // stale.
    CompactHandLeft(side);
    UpdateHandCountIfAuthority(side);
    return card;
}

void Hands::CompactHandLeft(int side) {
    auto& hand = hands[side];
    // std::remove leaves the tail unspecified, so fill empties it: 5, None, 7 becomes 5, 7, None.
    std::fill(std::remove(hand.begin(), hand.end(), CardId::None), hand.end(), CardId::None);
}

void Hands::Clear(int side) {
    hands[side] = {};
    UpdateHandCountIfAuthority(side);
}

} // namespace tessivar
