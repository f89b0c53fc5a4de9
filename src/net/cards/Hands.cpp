#include "net/cards/Hands.h"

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
    PublishCount(side);
}

CardId Hands::Remove(int side, int slot) {
    auto& hand = hands[side];
    const CardId card = std::exchange(hand[ClampHandIndex(slot)], CardId::None);
    std::ranges::fill(std::ranges::remove(hand, CardId::None), CardId::None);
    PublishCount(side);
    return card;
}

void Hands::Clear(int side) {
    hands[side] = {};
    PublishCount(side);
}

} // namespace tessivar
