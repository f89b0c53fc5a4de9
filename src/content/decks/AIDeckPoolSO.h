#pragma once

#include "content/decks/AIProfile.h"

#include <string>
#include <string_view>
#include <vector>

namespace tessivar {

// The computer opponent's ready-made decks, and the choice of one for a player's rating.
// Lookups answer null when nothing fits.
struct AIDeckPoolSO {
    struct DeckCardEntry {
        int cardId = 0;
        int copies = 0;
    };

    struct AIDeckEntry {
        std::string deckId{};
        std::string displayName{};
        std::string description{};
        std::string element{}; // "Fire", "Water", "Nature", "Light" or "Dark"
        AIStrategyType strategyType = AIStrategyType::Basic;
        AIDifficulty difficulty = AIDifficulty::Easy;
        float winRate = 0; // as authored; nothing reads it
        std::vector<DeckCardEntry> cards{};

        int TotalCards() const;
        bool IsValid() const; // an identifier and exactly 30 cards, in speed mode too
        std::vector<int> ToCardIdList() const;
    };

    static constexpr std::string_view ResourcesPath = "Decks/AIDeckPool";

    // The shipped asset, loaded once for each runtime; null when it is missing or malformed.
    static const AIDeckPoolSO* Shipped();

    // A random skill level from the band of the rating.
    static float GetSkillLevelForRating(int playerRating);

    std::string version = "8.2"; // of the pool's content
    std::vector<AIDeckEntry> decks{};

    // A random deck of a difficulty drawn from the rating, or else of any difficulty.
    const AIDeckEntry* GetDeckForRating(int playerRating) const;
    const AIDeckEntry* GetRandomByDifficulty(AIDifficulty difficulty) const;
    // A random valid deck of the element, whatever its letter case.
    const AIDeckEntry* GetDeckByElement(std::string_view element) const;
    // Valid or not.
    const AIDeckEntry* GetDeckById(std::string_view deckId) const;

    std::vector<const AIDeckEntry*> GetDecksByDifficulty(AIDifficulty difficulty) const;
    std::vector<const AIDeckEntry*> GetValidDecks() const;
};

} // namespace tessivar
