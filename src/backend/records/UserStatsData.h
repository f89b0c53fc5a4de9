#pragma once

#include "platform/runtime/Clock.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace tessivar {

// What was counted during one match.
struct MatchStatsResult {
    static MatchStatsResult Empty() { return {}; }

    int cardsPlayed = 0;
    int unitsKilled = 0;
    int damageDealt = 0;
    int spellsCast = 0;
    int manaSpent = 0;
    std::string deckElement;
    bool isValid = false; // The five counts were measured.
};

// The player's season and lifetime battle statistics.
struct UserStatsData {
    // Matches by deck element, in the order first met, which settles a tie for the most played.
    using ElementUsage = std::vector<std::pair<std::string, int>>;

    static UserStatsData CreateNew() { return {.updatedAt = Time::UtcNow()}; }

    int PvpTotalGames() const { return pvpWins + pvpLosses; }
    int PveTotalGames() const { return pveWins + pveLosses; }
    // In percent.
    float PvpWinRate() const;
    bool IsOnWinStreak() const { return currentStreak > 0; }
    bool IsOnLoseStreak() const { return currentStreak < 0; }
    int StreakCount() const { return std::abs(currentStreak); }

    // `currentRating` is the rating after the match.
    void RecordMatch(bool won, bool isPvE, int currentRating, const MatchStatsResult& battleStats);
    void UpdateMostPlayedElement();
    void ResetForNewSeason(int newSeason);

    int season = 0;
    int seasonHighestRating = 0;
    int pvpWins = 0;
    int pvpLosses = 0;
    int pveWins = 0;
    int pveLosses = 0;
    int currentStreak = 0; // Wins in a row when positive, losses when negative, over both modes.
    int bestWinStreak = 0;
    int seasonBestWinStreak = 0;
    int totalCardsPlayed = 0;
    int totalUnitsKilled = 0;
    int totalDamageDealt = 0;
    int totalSpellsCast = 0;
    int totalManaSpent = 0;
    ElementUsage elementUsage;
    std::string mostPlayedElement;
    UtcTime updatedAt;
};

} // namespace tessivar
