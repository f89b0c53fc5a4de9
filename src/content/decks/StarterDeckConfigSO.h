#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessivar {

// A ready-made deck. Its first 20 cards are the deck in speed mode.
struct StarterDeckEntry {
    std::string deckName = "Starter Deck";
    std::string element{}; // "Fire", "Water", "Nature", "Light" or "Dark"
    std::string description{};
    int legendaryCardId = 0;
    std::vector<int> cardIds{}; // one entry for each copy

    bool IsValid() const; // exactly 30 cards
    int CardCount() const { return static_cast<int>(cardIds.size()); }
    std::vector<int> UniqueCardIds() const;

    // The shipped decks hold text keys in deckName and description; this is the name a player reads.
    std::string LocalizedName() const;
};

// The decks and the currencies that a new player receives.
struct StarterDeckConfigSO {
    static constexpr std::string_view ResourcesPath = "Decks/StarterDecks";

    // The shipped asset, loaded once for each runtime; null when it is missing or malformed.
    static const StarterDeckConfigSO* Shipped();

    std::optional<StarterDeckEntry> basicDeck{};
    std::vector<StarterDeckEntry> starterDecks = std::vector<StarterDeckEntry>(5); // one slot per element
    int deckSize = 30;
    int maxCopies = 2;
    int maxLegendaryCopies = 1;
    int starterGold = 100;
    int starterDust = 0;
    int starterGems = 0;
    std::string importedVersion{}; // written by the tool that imports the decks
    std::string importedAt{};

    const std::vector<StarterDeckEntry>& StarterDecks() const { return starterDecks; } // invalid slots too
    const std::optional<StarterDeckEntry>& BasicDeck() const { return basicDeck; }
    int DeckSize() const { return deckSize; }
    int MaxCopies() const { return maxCopies; }
    int MaxLegendaryCopies() const { return maxLegendaryCopies; }
    int StarterGold() const { return starterGold; }
    int StarterDust() const { return starterDust; }
    int StarterGems() const { return starterGems; }
    const std::string& ImportedVersion() const { return importedVersion; }

    bool HasValidBasicDeck() const { return basicDeck && basicDeck->IsValid(); }
    // Warns when there is none.
    std::vector<const StarterDeckEntry*> ValidDecks() const;
    int ValidDeckCount() const { return static_cast<int>(ValidDecks().size()); }
    // The first valid deck of the element, whatever its letter case; null when there is none.
    const StarterDeckEntry* GetDeckByElement(std::string_view element) const;

    std::vector<int> GetAllUniqueCardIds() const;
    // The copies of each card that it takes to build any one of the starter decks.
    std::map<int, int> GetCardGrantAmounts() const;
};

} // namespace tessivar
