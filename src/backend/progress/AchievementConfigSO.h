#pragma once

#include "content/campaign/RewardEntry.h"

#include <string_view>
#include <vector>

namespace tessivar {

enum class AchievementCategory : std::uint8_t { Campaign = 0, Battle = 1, Collection = 2 };

enum class AchievementCondition : std::uint8_t {
    ClearStage = 0,
    ClearChapter = 1,
    ClearCampaign = 2,
    ChapterStars = 3,
    TotalStars = 4,
    WinCount = 10,
    PvpWinCount = 11,
    WinStreak = 12,
    PerfectWin = 13, // Wins without damage to the base.
    FastWin = 14,    // One win within `targetValue` turns.
    CollectCards = 20,
    CollectLegendary = 21,
    CraftCard = 22,
    BuildDeck = 23,
    ReachRating = 24,
};

struct AchievementDef {
    bool HasPrerequisite() const { return !prerequisiteId.empty(); }
    bool IsProgressBased() const { return condition > AchievementCondition::ClearCampaign; }
    // A flag or a fast win is met by any progress, and anything else by reaching `targetValue`.
    bool IsConditionMet(int progress) const;

    std::string achievementId;
    std::string titleKey;
    std::string descriptionKey;
    AchievementCategory category = AchievementCategory::Campaign;
    AchievementCondition condition = AchievementCondition::ClearStage;
    int targetValue = 1;
    std::string targetStageId; // The stage or the chapter that the condition is about.
    std::vector<RewardEntry> rewards;
    std::string prerequisiteId; // The achievement that has to come first for this one to show.
};

// Every achievement, in the order they are shown. A lookup of one that is not there answers null.
struct AchievementConfigSO {
    static constexpr std::string_view ResourcesPath = "Achievements/AchievementConfig";

    // The shipped asset, loaded once for each runtime; null when it is missing or malformed.
    static const AchievementConfigSO* Shipped();

    int Count() const { return static_cast<int>(achievements.size()); }
    const AchievementDef* GetById(std::string_view id) const;
    // The first achievement whose prerequisite is `id`.
    const AchievementDef* GetSuccessor(std::string_view id) const;
    std::vector<const AchievementDef*> GetByCategory(AchievementCategory category) const;
    std::vector<const AchievementDef*> GetByCondition(AchievementCondition condition) const;

    std::vector<AchievementDef> achievements;
};

} // namespace tessivar
