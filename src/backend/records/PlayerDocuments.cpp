#include "backend/records/PlayerDocuments.h"

#include "backend/records/DeckData.h"
#include "backend/records/FieldMapping.h"
#include "backend/records/UserCollectionData.h"
#include "backend/records/UserProfileData.h"
#include "backend/records/UserStatsData.h"

namespace tessivar {

// Gives the pity counters a key list of their own, so Encode stores them as a nested map under
// gachaPity instead of passing them to Value.
template <>
struct RecordKeys<GachaPityData> {
    static void Visit(auto& pity, auto field) {
        field("epicPity", pity.epicPity);
        field("legendaryPity", pity.legendaryPity);
        field("totalPacks", pity.totalPacks);
    }
};

// The strings are the stored keys. Renaming one makes ReadRecord skip the value in existing
// documents and leave the member at its initial value, and a member missing from the list is
// neither saved nor loaded. Keys must differ, since emplace keeps only the first value written
// under a key.
template <>
struct RecordKeys<UserProfileData> {
    static void Visit(auto& profile, auto field) {
        field("displayName", profile.displayName);
        field("createdAt", profile.createdAt);
        field("lastLoginAt", profile.lastLoginAt);
        field("totalGames", profile.totalGames);
        field("wins", profile.wins);
        field("losses", profile.losses);
        field("rating", profile.rating);
        field("gold", profile.gold);
        field("gems", profile.gems);
        field("dust", profile.dust);
        field("freePacks", profile.freePacks);
        field("gachaPity", profile.gachaPity);
        field("selectedDeckId", profile.selectedDeckId);
        field("tutorialCompleted", profile.tutorialCompleted);
        field("lobbyTutorialDone", profile.lobbyTutorialDone);
        field("profileIconId", profile.profileIconId);
        field("basicDeckGranted", profile.basicDeckGranted);
        field("starterDeckGranted", profile.starterDeckGranted);
        field("pveClearedStages", profile.pveClearedStages);
        field("tosAccepted", profile.tosAccepted);
        field("tosAcceptedAt", profile.tosAcceptedAt);
        field("tosVersion", profile.tosVersion);
        field("marketingConsent", profile.marketingConsent);
        field("nicknameChangedAt", profile.nicknameChangedAt);
        field("campaignStars", profile.campaignStars);
        field("shopUnlocked", profile.shopUnlocked);
        field("pvpUnlocked", profile.pvpUnlocked);
        field("freePveUnlocked", profile.freePveUnlocked);
        field("campaignCompleted", profile.campaignCompleted);
        field("claimedStarMilestones", profile.claimedStarMilestones);
        field("achievementProgress", profile.achievementProgress);
        field("claimedAchievements", profile.claimedAchievements);
        field("totalWins", profile.totalWins);
        field("pvpWins", profile.pvpWins);
        field("currentWinStreak", profile.currentWinStreak);
        field("bestWinStreak", profile.bestWinStreak);
        field("craftCount", profile.craftCount);
        field("perfectWins", profile.perfectWins);
    }
};

template <>
struct RecordKeys<UserCollectionData> {
    static void Visit(auto& collection, auto field) {
        field("cards", collection.cards);
        field("updatedAt", collection.updatedAt);
    }
};

// The profile also has the keys pvpWins and bestWinStreak, but the statistics have a document path
// of their own, so the two do not clash.
template <>
struct RecordKeys<UserStatsData> {
    static void Visit(auto& stats, auto field) {
        field("season", stats.season);
        field("seasonHighestRating", stats.seasonHighestRating);
        field("pvpWins", stats.pvpWins);
        field("pvpLosses", stats.pvpLosses);
        field("pveWins", stats.pveWins);
        field("pveLosses", stats.pveLosses);
        field("currentStreak", stats.currentStreak);
        field("bestWinStreak", stats.bestWinStreak);
        field("seasonBestWinStreak", stats.seasonBestWinStreak);
        field("totalCardsPlayed", stats.totalCardsPlayed);
        field("totalUnitsKilled", stats.totalUnitsKilled);
        field("totalDamageDealt", stats.totalDamageDealt);
        field("totalSpellsCast", stats.totalSpellsCast);
        field("totalManaSpent", stats.totalManaSpent);
        field("elementUsage", stats.elementUsage);
        field("mostPlayedElement", stats.mostPlayedElement);
        field("updatedAt", stats.updatedAt);
    }
};

template <>
struct RecordKeys<DeckData> {
    static void Visit(auto& deck, auto field) {
        field("id", deck.id);
        field("name", deck.name);
        field("cards", deck.cards);
        field("createdAt", deck.createdAt);
        field("updatedAt", deck.updatedAt);
    }
};

DocumentPath ProfilePath(std::string_view userId) {
    return Collection("users").Document(userId);
}

// Paths alternate between collections and documents, so the fixed "data" collection is needed to
// hang a single document under the user's.
DocumentPath CardCollectionPath(std::string_view userId) {
    return ProfilePath(userId).Collection("data").Document("collection");
}

DocumentPath StatsPath(std::string_view userId) {
    return ProfilePath(userId).Collection("data").Document("stats");
}

CollectionPath DecksPath(std::string_view userId) {
    return ProfilePath(userId).Collection("decks");
}

// Holds every key in the list, also for members still at their initial value, so the result
// describes the whole record and not a change.
ValueMap ToDocument(const UserProfileData& profile) {
    return WriteFields(profile);
}

ValueMap ToDocument(const UserCollectionData& collection) {
    return WriteFields(collection);
}

ValueMap ToDocument(const UserStatsData& stats) {
    return WriteFields(stats);
}

ValueMap ToDocument(const DeckData& deck) {
    return WriteFields(deck);
}

// Checks the kind of each value but not its range: a gold of -5 is read as it stands, and
// ProblemWith is what reports it.
UserProfileData ReadProfile(const DocumentSnapshot& document) {
    return ReadRecord<UserProfileData>(document.fields);
}

UserCollectionData ReadCollection(const DocumentSnapshot& document) {
    return ReadRecord<UserCollectionData>(document.fields);
}

UserStatsData ReadStats(const DocumentSnapshot& document) {
    return ReadRecord<UserStatsData>(document.fields);
}

// The snapshot is const, so the identifier is replaced in a copy of its fields. This comes before
// ReadRecord, which then decodes the substitute like any stored value.
DeckData ReadDeck(const DocumentSnapshot& document) {
    ValueMap fields = document.fields;
    if (!IsValidPathSegment(document["id"].Or<std::string>(""))) fields["id"] = document.Id();
    return ReadRecord<DeckData>(fields);
}

} // namespace tessivar
