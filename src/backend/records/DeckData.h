#pragma once

#include "content/cards/CardTraits.h"
#include "content/decks/SpeedModeConfig.h"
#include "platform/runtime/Clock.h"

#include <string>
#include <vector>

namespace tessivar {

// One saved deck. Edit a copy and hand it to `UserDataManager::SaveDeckAsync`.
struct DeckData {
    static constexpr int MaxCopies = 2;

    // An empty deck with a fresh identifier.
    static DeckData CreateNew(std::string name);

    int CardCount() const { return static_cast<int>(cards.size()); }
    int GetCardCount(int cardId) const;

    // Full for a normal match, whatever the current mode.
    bool IsValid() const { return IsValidForMode(false); }
    bool IsValidForMode(bool isSpeedMode) const {
        return CardCount() == SpeedModeConfig::GetDeckSize(isSpeedMode);
    }
    bool IsValidForCurrentMode() const { return IsValidForMode(SpeedModeConfig::IsEnabled()); }

    // Knows nothing of rarities, so it lets a second copy of a Legendary card in.
    bool CanAddCard(int cardId) const;
    bool CanAddCard(int cardId, Rarity rarity) const;
    // Adds a copy if `CanAddCard(cardId)`.
    bool AddCard(int cardId);
    // Removes the first copy.
    bool RemoveCard(int cardId);

    std::string id; // Also the name of the deck's document.
    std::string name = "New Deck";
    std::vector<int> cards; // One entry for each copy, in the order they were added.
    UtcTime createdAt;
    UtcTime updatedAt;

    bool operator==(const DeckData&) const = default;
};

} // namespace tessivar
