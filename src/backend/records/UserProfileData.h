#pragma once

#include "backend/rating/EloRatingSystem.h"
#include "backend/records/GachaPityData.h"
#include "platform/runtime/Clock.h"

#include <map>
#include <string>
#include <vector>

namespace tessivar {

// The player's profile. Change the one that `UserDataManager` holds in place, then have it saved.
struct UserProfileData {
    static UserProfileData CreateNew(std::string displayName);

    // In percent.
    float WinRate() const;
    EloRatingSystem::RankInfo CurrentRank() const { return EloRatingSystem::GetDetailedRank(rating); }

    std::string displayName = "Guest";
    UtcTime createdAt;
    UtcTime lastLoginAt;

    int totalGames = 0;
    int wins = 0;
    int losses = 0;
    int rating = EloRatingSystem::DefaultRating;

    int gold = 0;
    int gems = 0;
    int dust = 0;
    int freePacks = 0;
    GachaPityData gachaPity;

    std::string selectedDeckId; // Empty when no deck is selected.
    bool tutorialCompleted = false;
    bool lobbyTutorialDone = false;
    int profileIconId = 0;
    bool basicDeckGranted = false;
    bool starterDeckGranted = false;
    // By element and difficulty, as in "Fire_2". Only a key's presence counts.
    std::map<std::string, bool, std::less<>> pveClearedStages;

    bool tosAccepted = false;
    UtcTime tosAcceptedAt;
    std::string tosVersion;
    bool marketingConsent = false;
    UtcTime nicknameChangedAt;

    std::map<std::string, int, std::less<>> campaignStars; // The best stars, by stage id.
    bool shopUnlocked = false;
    bool pvpUnlocked = false;
    bool freePveUnlocked = false;
    bool campaignCompleted = false;
    std::vector<int> claimedStarMilestones; // By their required stars.
    std::map<std::string, int, std::less<>> achievementProgress;
    std::vector<std::string> claimedAchievements;

    // Part of the stored document, and only carried along: the counts in use are in `UserStatsData`.
    int totalWins = 0;
    int pvpWins = 0;
    int currentWinStreak = 0;
    int bestWinStreak = 0;
    int craftCount = 0;
    int perfectWins = 0;

    bool operator==(const UserProfileData&) const = default;
};

} // namespace tessivar
