#pragma once

#include "backend/player/DeckShelf.h"
#include "platform/runtime/Task.h"

namespace tessivar {

class CardVault;
struct StarterDeckConfigSO;
struct StarterDeckEntry;

// Gives a new player a deck, its cards and the starting currencies. The cards and currencies come once for
// each kind of grant: a player who has deleted every deck gets only the deck again.
class StarterGrants : public Owner {
public:
    StarterGrants(PlayerStore& store, DeckShelf& shelf, CardVault& vault, const StarterDeckConfigSO* config)
        : store(store), shelf(shelf), vault(vault), config(config) {}

    // Both answer whether the player has the deck.
    Task<bool> GrantStarterContentAsync(std::string_view selectedElement);
    Task<bool> GrantBasicDeckAsync();

private:
    struct Grant {
        const char* label;
        bool UserProfileData::*alreadyGranted;
        bool countsOwnedCopies; // Adds only what the collection lacks for the deck.
        const char* cardsLine;  // Unique cards and total copies; the basic deck's line shows only the first.
        const char* deckLine;   // The new deck's name and size.
        const char* completeLine;
        bool logsSelection;
    };
    static const Grant Starter, Basic;

    Task<bool> GrantAsync(const Grant* grant, const StarterDeckEntry* entry);
    CardCounts CardsToAdd(const Grant& grant, const StarterDeckEntry& entry) const;
    // Selects the deck and marks the grant; the first one also brings the starting currencies.
    void Record(const Grant& grant, const std::string& deckId, UserProfileData& profile) const;
    void Undo(const Grant& grant, const UserProfileData& before, const UserProfileData& stored,
              UserProfileData& profile) const;

    PlayerStore& store;
    DeckShelf& shelf;
    CardVault& vault;
    const StarterDeckConfigSO* config;
    bool isGranting = false;
};

} // namespace tessivar
