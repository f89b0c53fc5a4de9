#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "content/cards/CardId.h"

namespace tessivar {

inline constexpr int MaxHandSize = 10;

// One side's cards by slot; `CardId::None` is an empty slot.
using Hand = std::array<CardId, MaxHandSize>;

constexpr bool IsHandSlot(int slot) {
    return slot >= 0 && slot < MaxHandSize;
}

constexpr int ClampHandIndex(int slot) {
    return std::clamp(slot, 0, MaxHandSize - 1);
}

constexpr int CountCards(const Hand& hand) {
    return MaxHandSize - static_cast<int>(std::ranges::count(hand, CardId::None));
}

// Copies as many slots as fit, and empties the rest of the destination.
constexpr void CopySlots(std::span<const CardId> from, std::span<CardId> to) {
    for (std::size_t slot = 0; slot < to.size(); ++slot)
        to[slot] = slot < from.size() ? from[slot] : CardId::None;
}

// A hand as a log line shows it; the text is only built if the line is written.
struct HandListing {
    const Hand& hand;

    std::string ToString() const;
};

} // namespace tessivar
