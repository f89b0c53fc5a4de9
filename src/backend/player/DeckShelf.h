#pragma once

#include "backend/player/PlayerStore.h"
#include "platform/runtime/Task.h"

namespace tessivar {

struct DeckValidationResult {
    explicit DeckValidationResult(bool isValid = true) : isValid(isValid) {}

    bool IsValid() const { return isValid; }
    // A problem makes the deck invalid.
    void Add(std::string error) {
        errors.push_back(std::move(error));
        isValid = false;
    }

    bool isValid;
    std::vector<std::string> errors; // One message for each problem.
};

// Creates, stores, deletes and selects the player's decks. The list changes only once the database has.
class DeckShelf : public Owner {
public:
    explicit DeckShelf(PlayerStore& store) : store(store) {}

    const DeckData* Find(std::string_view deckId) const;
    const DeckData* SelectedDeck() const;

    Task<std::optional<DeckData>> CreateDeckAsync(std::string name);
    // Stores a deck that is new and puts it at the end of the list. `alongside` is in the same commit.
    Task<bool> AddDeckAsync(DeckData deck, WriteBatch alongside);
    // The write that stores a new deck, and only if there is none of its identifier.
    WriteBatch WithNewDeck(WriteBatch batch, const DeckData& deck) const;
    // Lists a deck that has just been stored.
    void Listed(const DeckData& deck);
    Task<bool> SaveDeckAsync(DeckData deck);
    Task<bool> DeleteDeckAsync(std::string deckId);

    void SetSelectedDeck(const std::string& deckId, bool saveToServer);
    Task<> SetSelectedDeckAsync(std::string deckId);
    Task<bool> SelectDeckAsync(std::string deckId);

    DeckValidationResult ValidateDeck(const DeckData& deck) const;

private:
    // False also when the list that the write was meant for has been dropped meanwhile.
    Task<bool> WriteAsync(WriteBatch batch, const char* action);

    PlayerStore& store;
};

} // namespace tessivar
