#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "content/cards/CardTraits.h"

namespace tessivar {

struct CardDef;

// What the player has chosen in the filter panel.
struct FilterState {
    static constexpr int NoCost = -1;
    // The last cost button stands for its own cost and all above it.
    static constexpr int CostButtonCount = 10;

    // No filter at all.
    static FilterState None() { return {}; }

    bool HasElementFilter() const { return element != Element::None; }
    bool HasTribeFilter() const { return tribe != Tribe::None; }
    bool HasCostFilter() const { return cost >= 0; }
    bool HasRarityFilter() const { return rarityFilterActive; }

    Element element = Element::None;
    // The panel offers no rarity buttons, so these stay as they are and the grid does not read them.
    Rarity rarity = Rarity::Common;
    Tribe tribe = Tribe::None;
    bool rarityFilterActive = false;
    // The index of a cost button; the first stands for a cost of 1.
    int cost = NoCost;
    // Cards that the player does not own pass too.
    bool showAllCards = false;

    bool operator==(const FilterState&) const = default;
};

// Answers a number of copies for a card's identifier.
using CopyCounter = std::function<int(int)>;

// The order of the deck's lists of cards: by cost, then by the name shown, in the language's own order. The
// grid orders by the primary name instead, so that it keeps one order in both languages.
bool IsListedBefore(const CardDef& a, const CardDef& b);

// The catalogue's collectible cards in the grid's order: by cost and then by the primary name.
std::vector<int> CollectibleCards();

// The cards of `cards` that pass the filter and whose Korean or shown name contains `search`, in the grid's
// order.
std::vector<int> FilterCards(std::span<const int> cards, const FilterState& filter, std::string_view search,
                             const CopyCounter& owned);

} // namespace tessivar
