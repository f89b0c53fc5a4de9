#pragma once

#include "backend/ServiceLog.h"
#include "backend/player/PlayerStore.h"
#include "backend/progress/StageResult.h"
#include "net/ports/ICampaignStages.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Singleton.h"
#include "platform/runtime/Task.h"

namespace tessivar {

class UserDataManager;
struct UserProfileData;

// The player's way through the campaign: which stages are open, their stars and rewards, what a chapter
// unlocks, and the star milestones. All progress is in the profile, which is read anew at every call;
// without a profile or a configuration the answers are 0, false or empty.
class CampaignManager : public Component, public Singleton<CampaignManager>, public ICampaignStages {
public:
    static constexpr int StarsPerStage = 3;

    explicit CampaignManager(const CampaignConfigSO* config = CampaignConfigSO::Shipped()) : config(config) {}

    const CampaignConfigSO* Config() const { return config; }
    UserProfileData* Profile() const;
    const CampaignStage* GetStageConfig(std::string_view stageId) const override;

    // The first stage is open, and any other once the one before it has a star.
    bool IsStageUnlocked(std::string_view stageId) const;
    int GetStageStars(std::string_view stageId) const;
    int GetChapterStars(std::string_view chapterId) const;
    int GetTotalStars() const;
    int GetMaxStars() const;
    // The first stage without a star; empty when there is none.
    std::string GetCurrentStageId() const;
    bool IsChapterCleared(std::string_view chapterId) const;
    // The share of stages that have a star, from 0 to 1.
    float GetChapterProgress(std::string_view chapterId) const;
    float GetOverallProgress() const;

    bool IsShopUnlocked() const;
    bool IsPvpUnlocked() const;
    bool IsFreePveUnlocked() const;
    bool IsCampaignCompleted() const;

    // Fills the match context for an open stage. The caller starts the session and loads the battle.
    bool StartStage(std::string_view stageId);
    // Records a win. A first clear pays the stage's rewards, and a better rating a share of its gold.
    Task<std::optional<StageResult>> RecordStageClear(std::string stageId, int turnCount);

    bool CanClaimMilestone(int requiredStars) const;
    bool IsMilestoneClaimed(int requiredStars) const;
    std::vector<StarMilestone> GetClaimableMilestones() const;
    Task<bool> ClaimMilestoneAsync(StarMilestone milestone);
    // Answers the milestones that it claimed.
    Task<std::vector<StarMilestone>> ClaimAllAvailableMilestonesAsync();

    void LogCampaignState() const;

    Event<const StageResult&> OnStageClearRecorded;
    // After every win of the last stage of a cleared chapter that unlocks something, not only the first.
    Event<UnlockType> OnContentUnlocked;
    Event<const StarMilestone&> OnMilestoneClaimed;

    ServiceLog log{"[CampaignManager] "};

private:
    void Awake() override;

    std::span<const CampaignChapter> Chapters() const;
    std::span<const CampaignStage> StagesOf(std::string_view chapterId) const;
    int CountCleared(std::span<const CampaignStage> stages) const;

    StageResult ApplyWin(UserProfileData& profile, const CampaignStage& stage, int turnCount);
    std::vector<RewardEntry> CalculateRetryRewards(const std::vector<RewardEntry>& baseRewards) const;
    void ApplyUnlock(UserProfileData& profile, UnlockType unlockType) const;
    // Puts the rewards in the records, for the save that stores them with what earned them.
    void GrantRewards(const std::vector<RewardEntry>& rewards) const;
    void TakeBackRewards(const std::vector<RewardEntry>& rewards) const;
    static bool HasCard(const std::vector<RewardEntry>& rewards);
    // Stores the records while `stillApplies` holds for the stored ones, and says how that went.
    Task<SaveOutcome> SaveCampaignProgressAsync(UserDataManager& player,
                                                PlayerStore::StillApplies stillApplies);
    // Puts the rewards in the records and stores them with the progress that earned them, while
    // `stillApplies` holds for the stored records; otherwise `unmark` puts the stored marks back.
    Task<bool> StoreAsync(std::vector<RewardEntry> rewards, PlayerStore::StillApplies stillApplies,
                          std::function<void(UserProfileData&, const UserProfileData& stored)> unmark);

    const CampaignConfigSO* config;
};

} // namespace tessivar
