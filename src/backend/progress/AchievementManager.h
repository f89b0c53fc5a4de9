#pragma once

#include "backend/ServiceLog.h"
#include "backend/progress/AchievementConfigSO.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Singleton.h"
#include "platform/runtime/Task.h"

#include <map>

namespace tessivar {

struct UserProfileData;

// How far the player has come with one achievement.
struct AchievementStatus {
    // From 0 to 1.
    float ProgressRatio() const;
    bool CanClaim() const { return isCompleted && !isClaimed; }

    const AchievementDef* def = nullptr;
    int currentProgress = 0;
    bool isCompleted = false;
    bool isClaimed = false;
    bool isVisible = true;
};

// Follows what the player does, completes achievements and pays each once. Progress never goes down, and
// reaches the profile `SyncDelay` seconds after the last report, or sooner if the game pauses or ends.
class AchievementManager : public Component, public Singleton<AchievementManager> {
public:
    static constexpr float SyncDelay = 2.f;

    explicit AchievementManager(const AchievementConfigSO* config = AchievementConfigSO::Shipped())
        : config(config) {}

    // Takes the statuses from the profile. Progress that is still waiting for its save is kept, unless the
    // profile has been replaced since.
    void Initialize();

    // What the game reports. Ignored before `Initialize`.

    // Call it once the statistics hold the win.
    void OnBattleWon(int turnCount, bool isPvp, int damageTaken);
    // Call it once the campaign has recorded the win: the stars are read from there.
    void OnStageClear(std::string_view stageId, int stars);
    void OnCardCollectionChanged(int totalCards, int legendaryCount);
    void OnCardCrafted();
    void OnRatingChanged(int newRating);
    void OnDeckEdited();

    Task<bool> ClaimReward(std::string achievementId);

    // Null for an unknown id. A status keeps its address for as long as the manager lives.
    const AchievementStatus* GetStatus(std::string_view achievementId) const;
    bool CanClaim(std::string_view achievementId) const;
    bool IsCompleted(std::string_view achievementId) const;
    // The visible ones, in the configuration's order.
    std::vector<const AchievementStatus*> GetAll(std::optional<AchievementCategory> category = {}) const;
    int GetCompletedCount() const;
    // The visible ones that can be claimed: the badge's number.
    int GetUnclaimedCount() const;

    // "ch2" for "ch2_s3".
    static std::string_view ExtractChapterId(std::string_view stageId);

    Event<const std::string&, const AchievementDef&> OnAchievementCompleted;
    Event<const std::string&> OnRewardClaimed;
    Event<const std::string&, int> OnProgressChanged;

    ServiceLog log{"[Achievement] "};

private:
    // The progress that a report amounts to for a status.
    using Measure = std::function<int(const AchievementStatus&)>;

    void Awake() override { ClaimInstance(this); }
    void OnEnable() override;
    void Update() override;
    void OnDisable() override { SyncIfWaiting(); }

    // Which statuses each condition concerns, in the configuration's order.
    void BuildConditionIndex();
    void Advance(AchievementCondition condition, const Measure& measure);
    void SetProgress(AchievementCondition condition, int value);
    void SetProgressForTarget(AchievementCondition condition, std::string_view targetId, int value);
    void IncrementProgress(AchievementCondition condition);
    void CheckStageAchievements(AchievementCondition condition, std::string_view targetId);
    void CompleteFlagAchievements(AchievementCondition condition);
    void CheckFastWin(int turnCount);
    void CheckCompletion(AchievementStatus& status);
    void LogCompletion(const AchievementStatus& status) const;
    void UpdateSuccessorVisibility(std::string_view completedId);
    AchievementStatus* FindStatus(std::string_view achievementId);

    // The profile that the statuses were taken from, or null when it is no longer the player's.
    UserProfileData* TrackedProfile() const;
    void WriteProgressTo(UserProfileData& profile) const;
    // Every report puts the save off until `SyncDelay` seconds after it.
    void ScheduleSync();
    void SyncIfWaiting();
    Task<bool> SyncToBackend();

    const AchievementConfigSO* config;
    std::vector<AchievementStatus> statuses; // Empty before `Initialize`.
    std::map<AchievementCondition, std::vector<std::size_t>> conditionIndex;
    std::weak_ptr<UserProfileData> trackedProfile;
    std::optional<double> syncDueAt; // In real time.
    int lastWinTurns = 0;            // Of the win that a fast win is judged by.
};

} // namespace tessivar
