/*
 * Tests loaded records against the limits the game keeps and turns a breach into an exception.
 * Each ProblemWith overload returns the first problem it meets as text, or empty text when it
 * finds none. Checked picks the overload by the record's type, then throws OddRecord with that
 * text or hands the record back. Nothing here repairs or changes a record.
 */
#include "backend/records/RecordChecks.h"

#include "backend/records/DeckData.h"
#include "backend/records/UserCollectionData.h"
#include "backend/records/UserProfileData.h"
#include "backend/records/UserStatsData.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"

#include <initializer_list>
#include <limits>
#include <utility>

namespace tessivar {
namespace {

using Counters = std::initializer_list<std::pair<const char*, int>>;

// The first negative value in list order is named, so gold at -5 and gems at -1 give only "gold is
// -5". Zero passes.
std::string Negative(Counters counters) {
    for (const auto& [name, value] : counters)
        if (value < 0) return Format("{0} is {1}", name, value);
    return {};
}

// Both bounds are allowed values, and the first entry outside them is reported with its key.
template <class Map>
std::string OutOfRange(const char* name, const Map& values, int lowest, int highest) {
    for (const auto& [key, value] : values)
        if (value < lowest || value > highest) return Format("{0} of {1} is {2}", name, key, value);
    return {};
}

} // namespace

std::string ProblemWith(const UserProfileData& profile) {
    const auto& pity = profile.gachaPity;
    if (auto problem = Negative({{"gold", profile.gold},
                                 {"gems", profile.gems},
                                 {"dust", profile.dust},
                                 {"freePacks", profile.freePacks},
                                 {"totalGames", profile.totalGames},
                                 {"wins", profile.wins},
                                 {"losses", profile.losses},
                                 {"profileIconId", profile.profileIconId},
                                 {"epicPity", pity.epicPity},
                                 {"legendaryPity", pity.legendaryPity},
                                 {"totalPacks", pity.totalPacks},
                                 {"totalWins", profile.totalWins},
                                 {"pvpWins", profile.pvpWins},
                                 {"currentWinStreak", profile.currentWinStreak},
                                 {"bestWinStreak", profile.bestWinStreak},
                                 {"craftCount", profile.craftCount},
                                 {"perfectWins", profile.perfectWins}});
        !problem.empty())
        return problem;
    // MinRating is 0, so -1 is refused. No upper limit is tested.
    if (profile.rating < EloRatingSystem::MinRating) return Format("rating is {0}", profile.rating);
    // An entry of 4 is refused, while 0 and 3 pass.
    if (auto problem = OutOfRange("campaignStars", profile.campaignStars, 0, 3); !problem.empty())
        return problem;
    for (const int stars : profile.claimedStarMilestones)
        if (stars < 0) return Format("claimedStarMilestones holds {0}", stars);
    // The top bound is the largest int, so only negative progress can fail.
    return OutOfRange("achievementProgress", profile.achievementProgress, 0, std::numeric_limits<int>::max());
}

std::string ProblemWith(const UserCollectionData& collection) {
    for (const auto& [key, copies] : collection.cards) {
        const auto cardId = ParseInt(key);
        // The text must match what the number prints as, so "007" is refused though it stands for
        // 7. GetCardCount looks entries up by the printed form and would miss it.
        if (!cardId || *cardId <= 0 || std::to_string(*cardId) != key) return Format("card id {0}", key);
        if (copies < 0) return Format("card {0} has {1} copies", key, copies);
    }
    return {};
}

std::string ProblemWith(const DeckData& deck) {
    // Only too many cards is a problem, so an unfinished deck passes. The normal size applies
    // whatever the mode, and testing it first bounds the repeated counting below.
    if (deck.CardCount() > SpeedModeConfig::NormalDeckSize)
        return Format("deck {0} holds {1} cards", deck.id, deck.CardCount());
    for (const int cardId : deck.cards) {
        if (cardId <= 0) return Format("deck {0} holds card id {1}", deck.id, cardId);
        if (const int copies = deck.GetCardCount(cardId); copies > DeckData::MaxCopies)
            return Format("deck {0} holds {1} copies of card {2}", deck.id, copies, cardId);
    }
    return {};
}

// currentStreak is not in the list, so a negative one passes.
std::string ProblemWith(const UserStatsData& stats) {
    return Negative({{"season", stats.season},
                     {"seasonHighestRating", stats.seasonHighestRating},
                     {"pvpWins", stats.pvpWins},
                     {"pvpLosses", stats.pvpLosses},
                     {"pveWins", stats.pveWins},
                     {"pveLosses", stats.pveLosses},
                     {"bestWinStreak", stats.bestWinStreak},
                     {"seasonBestWinStreak", stats.seasonBestWinStreak},
                     {"totalCardsPlayed", stats.totalCardsPlayed},
                     {"totalUnitsKilled", stats.totalUnitsKilled},
                     {"totalDamageDealt", stats.totalDamageDealt},
                     {"totalSpellsCast", stats.totalSpellsCast},
                     {"totalManaSpent", stats.totalManaSpent}});
}

// The returned reference is the argument itself, so it lasts no longer than the record passed in.
template <class Record>
const Record& Checked(const Record& record, const char* what) {
    if (const auto problem = ProblemWith(record); !problem.empty())
        throw OddRecord(
            Format("The stored {0} holds what the game never writes ({1}); it is not used", what, problem));
    return record;
}

// The template's body is not in the header, so a record type without a line here would compile
// elsewhere but fail to link.
template const UserProfileData& Checked(const UserProfileData&, const char*);
template const UserCollectionData& Checked(const UserCollectionData&, const char*);
template const DeckData& Checked(const DeckData&, const char*);
template const UserStatsData& Checked(const UserStatsData&, const char*);

} // namespace tessivar
