#pragma once

#include <optional>

#include "backend/records/DeckData.h"
#include "meta/collection/CardFilter.h"
#include "meta/decks/DeckContents.h"

namespace tessivar {

// Why an edit was not made, in the player's language; nothing when it was made.
using Refusal = std::optional<std::string>;

struct DeckImport {
    int added = 0;
    // The copies that are not owned, or for which the deck had no room.
    CardCounts missing;
    // The ids that are no card of the game, in the code's order, each once.
    std::vector<int> unknown;
};

// A copy of a deck under edit, and the rules for changing it. The player's own list does not see the edits.
class DeckDraft {
public:
    // In UTF-16 units.
    static constexpr int DECK_NAME_MIN = 2;
    static constexpr int DECK_NAME_MAX = 12;

    // Owns nothing until the owned copies are given.
    explicit DeckDraft(const DeckData& deck);

    const DeckData& Deck() const { return deck; }
    bool IsDirty() const { return isDirty; }
    // Takes the owned copies again, and from them the copies not in the deck.
    void RefreshAvailableCards(CardCounts ownedCards);
    // The copies that are owned and not in the deck.
    int GetAvailableCount(int cardId) const;

    Refusal Add(int cardId);
    bool Remove(int cardId);
    void Clear();
    // Why a name would be refused, once trimmed.
    static Refusal CheckName(std::string_view name);
    // Trims the name.
    Refusal Rename(std::string_view name);
    // Replaces the cards by as many of these as may be added. Unknown cards are dropped.
    DeckImport Import(std::span<const CardStack> stacks);

    // `stored` is what was written, which is behind the draft if that was edited during the save.
    void MarkSaved(const DeckData& stored);
    // Back to the deck as it was last loaded or saved.
    void Revert();

private:
    void CountAvailableCards();

    DeckData deck;
    DeckData saved;
    CardCounts owned;
    // Only cards that are owned have an entry.
    CardCounts availableCards;
    bool isDirty = false;
};

} // namespace tessivar
