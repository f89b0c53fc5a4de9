#pragma once

#include "content/campaign/RewardEntry.h"
#include "content/cards/CardTraits.h"
#include "content/decks/AIProfile.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessivar {

// What clearing a chapter opens.
enum class UnlockType : std::uint8_t { None = 0, Shop = 1, Pvp = 2 };

struct StarMilestone {
    int requiredStars = 0;
    std::optional<RewardEntry> reward{}; // none: the milestone is only marked when it is claimed

    std::string DisplayText() const; // "★10: Gold ×100", "★10: " without a reward
};

struct CampaignStage {
    std::string stageId{}; // "ch1_s1"
    std::string titleKey{};
    std::string descriptionKey{};
    std::string aiDisplayNameKey{};
    float aiSkillLevel = 0.3f;
    AIStrategyType aiStrategy = AIStrategyType::Basic;
    bool aiNoMisplay = false;
    bool aiNoEarlyEnd = false;
    int oneStarTurns = 20; // only shown: every win earns a star
    int twoStarTurns = 12;
    int threeStarTurns = 8;
    int playerBaseHp = 0; // 0 or less: the battle's usual hit points
    int aiBaseHp = 0;
    std::vector<RewardEntry> rewards{}; // of the first clear
    std::string keywordHintKey{};

    // The stars of a win; turnCount counts both players' turns.
    int CalculateStars(int turnCount) const;
    bool HasKeywordHint() const { return !keywordHintKey.empty(); }
};

struct CampaignChapter {
    std::string chapterId{};
    std::string titleKey{};
    Element element = Element::None;
    std::vector<CampaignStage> stages{};
    UnlockType unlockOnClear = UnlockType::None;

    int StageCount() const { return static_cast<int>(stages.size()); }
    std::string LastStageId() const;
    const CampaignStage* GetStage(std::string_view stageId) const;
    int GetStageIndex(std::string_view stageId) const;
};

// The campaign in playing order. Identifiers are compared exactly. What is not there is answered with
// null, an index of -1 or an empty identifier.
struct CampaignConfigSO {
    static constexpr std::string_view ResourcesPath = "Campaign/CampaignConfig";

    // The shipped asset, loaded once for each runtime; null when it is missing or malformed.
    static const CampaignConfigSO* Shipped();

    std::vector<CampaignChapter> chapters{};
    std::vector<StarMilestone> starMilestones{};
    int starterGold = 300; // carried as data: a new player's gold is the starter decks' (StarterDeckConfigSO)
    int retryRewardPercent = 20;   // of a stage's gold, paid when a later win improves its stars
    std::string importedVersion{}; // written by the tool that imports the campaign
    std::string importedAt{};

    const std::vector<CampaignChapter>& Chapters() const { return chapters; }
    const std::vector<StarMilestone>& StarMilestones() const { return starMilestones; }
    int StarterGold() const { return starterGold; }
    int RetryRewardPercent() const { return retryRewardPercent; }
    int ChapterCount() const { return static_cast<int>(chapters.size()); }
    int MilestoneCount() const { return static_cast<int>(starMilestones.size()); }
    int TotalStageCount() const;

    const CampaignChapter* GetChapter(std::string_view chapterId) const;
    int GetChapterIndex(std::string_view chapterId) const;
    const CampaignChapter* GetChapterByStage(std::string_view stageId) const;
    const CampaignStage* GetStage(std::string_view stageId) const;

    std::string FirstStageId() const;
    std::string LastStageId() const;
    // A chapter without stages ends the sequence.
    std::string GetNextStageId(std::string_view currentStageId) const;
};

} // namespace tessivar
