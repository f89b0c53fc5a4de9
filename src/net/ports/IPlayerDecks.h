#pragma once

#include <string>
#include <vector>

namespace tessivar {

struct SavedDeck {
    std::string id;
    std::string name;
    std::vector<int> cards; // one entry for each copy
};

struct PlayerDecks {
    bool isLoaded = false;
    std::string selectedDeckId;
    std::vector<SavedDeck> decks; // in their stored order
};

// The signed-in player's decks, as a battle sees them. A service of the runtime; without it the battle falls
// back on a starter deck.
class IPlayerDecks {
public:
    virtual ~IPlayerDecks() = default;

    virtual PlayerDecks DecksForBattle() const = 0;
};

} // namespace tessivar
