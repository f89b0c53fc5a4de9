/*
 * Folds each finished match into the player's statistics and derives figures from them.
 * RecordMatch moves the win or loss count and the streak, adds the battle counts, and has the most
 * played element chosen again once its usage has grown, stamping the time last.
 */
#include "backend/records/UserStatsData.h"

#include "backend/records/Amount.h"

namespace tessivar {
namespace {

using Usage = UserStatsData::ElementUsage::value_type;

// The reference points into the vector, so it holds only until the next element is appended.
int& MatchesWith(UserStatsData::ElementUsage& usage, const std::string& element) {
    const auto entry = std::ranges::find(usage, element, &Usage::first);
    return entry != usage.end() ? entry->second : usage.emplace_back(element, 0).second;
}

} // namespace

float UserStatsData::PvpWinRate() const {
    // Three wins and one loss give 75; without a match the rate is 0 instead of a division by
    // zero.
    return PvpTotalGames() > 0 ? static_cast<float>(pvpWins) / static_cast<float>(PvpTotalGames()) * 100.f
                               : 0.f;
}

void UserStatsData::RecordMatch(bool won, bool isPvE, int currentRating,
                                const MatchStatsResult& battleStats) {
    if (won) {
        AddTo(isPvE ? pveWins : pvpWins, 1);
        // A win ends a losing streak at once: from -3 the maximum gives 0, and the step makes it
        // 1.
        currentStreak = std::max(0, currentStreak);
        AddTo(currentStreak, 1);
        bestWinStreak = std::max(bestWinStreak, currentStreak);
        seasonBestWinStreak = std::max(seasonBestWinStreak, currentStreak);
    } else {
        AddTo(isPvE ? pveLosses : pvpLosses, 1);
        currentStreak = std::min(0, currentStreak);
        AddTo(currentStreak, -1);
    }
    if (!isPvE) seasonHighestRating = std::max(seasonHighestRating, currentRating);

    if (battleStats.isValid) {
        AddTo(totalCardsPlayed, battleStats.cardsPlayed);
        AddTo(totalUnitsKilled, battleStats.unitsKilled);
        AddTo(totalDamageDealt, battleStats.damageDealt);
        AddTo(totalSpellsCast, battleStats.spellsCast);
        AddTo(totalManaSpent, battleStats.manaSpent);
    }
    // The element counts even when isValid is false, since that flag speaks for the five counts
    // alone.
    if (!battleStats.deckElement.empty()) {
        AddTo(MatchesWith(elementUsage, battleStats.deckElement), 1);
        UpdateMostPlayedElement();
    }
    updatedAt = Time::UtcNow();
}

void UserStatsData::UpdateMostPlayedElement() {
    if (elementUsage.empty()) return;
    const auto& [element, matches] = *std::ranges::max_element(elementUsage, {}, &Usage::second);
    mostPlayedElement = matches > 0 ? element : "";
}

void UserStatsData::ResetForNewSeason(int newSeason) {
    season = newSeason;
    // The lifetime counts and bestWinStreak stay.
    seasonHighestRating = seasonBestWinStreak = currentStreak = 0;
    updatedAt = Time::UtcNow();
}

} // namespace tessivar
