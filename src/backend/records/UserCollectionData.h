#pragma once

#include "platform/runtime/Clock.h"

#include <map>
#include <span>
#include <string>

namespace tessivar {

// Copies by card identifier.
using CardCounts = std::map<int, int>;

CardCounts CountCopies(std::span<const int> cardIds);

// The cards that the player owns.
struct UserCollectionData {
    // Two copies of each of the cards.
    static UserCollectionData CreateStarter(std::span<const int> starterCardIds);

    bool HasCard(int cardId) const { return GetCardCount(cardId) > 0; }
    int GetCardCount(int cardId) const;
    int TotalCardCount() const;
    // Distinct Legendary cards, not copies.
    int LegendaryCount() const;
    // The entries that hold at least one copy under a card identifier.
    CardCounts OwnedCards() const;

    void AddCard(int cardId, int amount = 1);
    // False, and nothing changes, when fewer are owned.
    bool RemoveCard(int cardId, int amount = 1);

    // Copies by the card identifier's decimal text, as stored. Other keys are kept but name no card.
    std::map<std::string, int, std::less<>> cards;
    UtcTime updatedAt;
};

} // namespace tessivar
