/*
 * Turns game events into achievement progress, completion and claimed rewards. Each event handler
 * passes a measure to `Advance`, which raises the progress of the open achievements with that
 * condition, announces it and checks for completion. Progress gathers in `statuses` and is copied
 * to the profile by a delayed save, so that a burst of events costs one. `Initialize` has to run
 * first and again when the profile is replaced, since progress is written only to the record it
 * was restored from.
 */
#include "backend/progress/AchievementManager.h"

#include "backend/economy/RewardService.h"
#include "backend/player/UserDataManager.h"
#include "backend/progress/CampaignManager.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Task.h"

namespace tessivar {
namespace {

using enum AchievementCondition;

AchievementStatus RestoreFromProfile(const AchievementDef& def, const UserProfileData& profile) {
    const auto isClaimed = [&](const std::string& id) {
        return std::ranges::count(profile.claimedAchievements, id) > 0;
    };
    const auto stored = profile.achievementProgress.find(def.achievementId);
    const int progress = stored == profile.achievementProgress.end() ? 0 : stored->second;
    // A claimed achievement counts as completed even if its stored progress is missing or below
    // the target.
    return {.def = &def,
            .currentProgress = progress,
            .isCompleted = isClaimed(def.achievementId) || def.IsConditionMet(progress),
            .isClaimed = isClaimed(def.achievementId),
            .isVisible = !def.HasPrerequisite() || isClaimed(def.prerequisiteId)};
}

} // namespace

float AchievementStatus::ProgressRatio() const {
    // A target of zero or less cannot be divided by, so the ratio is then all or nothing.
    // Otherwise 3 of 4 gives 0.75, and 12 of 10 is held at 1.
    if (def->targetValue <= 0) return isCompleted ? 1.f : 0.f;
    return std::clamp(static_cast<float>(currentProgress) / static_cast<float>(def->targetValue), 0.f, 1.f);
}

void AchievementManager::Initialize() {
    if (!config) {
        log.Warning("Config is null, cannot initialize");
        return;
    }
    // If the profile is still the same record, progress not yet saved goes into it first, or the
    // restore below would fall back to older values. If it is another record, the waiting sync is
    // dropped, because the progress belonged to the earlier one.
    if (auto* unchanged = TrackedProfile())
        WriteProgressTo(*unchanged);
    else
        syncDueAt.reset();

    BuildConditionIndex();
    const auto* player = UserDataManager::Find();
    trackedProfile = player ? player->ProfileHandle() : std::weak_ptr<UserProfileData>();
    // Without a profile, every achievement starts from zero.
    const UserProfileData blank;
    const UserProfileData& profile = TrackedProfile() ? *TrackedProfile() : blank;
    // `statuses[i]` belongs to `achievements[i]`. The condition index stores these positions, so
    // both lists must keep the same order and length.
    statuses.resize(config->achievements.size());
    std::ranges::transform(config->achievements, statuses.begin(),
                           [&](const AchievementDef& def) { return RestoreFromProfile(def, profile); });
    log.Info("Initialized: {0} achievements, {1} completed, {2} unclaimed", config->Count(),
             GetCompletedCount(), GetUnclaimedCount());
}

void AchievementManager::OnBattleWon(int turnCount, bool isPvp, int damageTaken) {
    if (const auto* player = UserDataManager::Find(); player && player->StatsData()) {
        // A copy, because `SetProgress` raises events, and a handler could change or replace the
        // record between the calls.
        const UserStatsData stats = *player->StatsData();
        // Added in 64 bits, so two large counts cannot overflow before the sum is clamped.
        SetProgress(WinCount, ClampToInt(std::int64_t{stats.pvpWins} + stats.pveWins));
        if (isPvp) SetProgress(PvpWinCount, stats.pvpWins);
        SetProgress(WinStreak, stats.bestWinStreak);
    }
    if (damageTaken == 0) IncrementProgress(PerfectWin);
    CheckFastWin(turnCount);
    ScheduleSync();
}

// The chapter and the star totals are asked of the campaign, so it must have recorded this clear
// before the call.
void AchievementManager::OnStageClear(std::string_view stageId, int /*stars*/) {
    const std::string_view chapterId = ExtractChapterId(stageId);
    const auto* campaign = CampaignManager::Find();
    CheckStageAchievements(ClearStage, stageId);
    if (campaign && campaign->IsChapterCleared(chapterId)) CheckStageAchievements(ClearChapter, chapterId);
    if (const auto* profile = UserDataManager::CurrentProfile(); profile && profile->campaignCompleted)
        CompleteFlagAchievements(ClearCampaign);
    if (campaign) {
        SetProgressForTarget(ChapterStars, chapterId, campaign->GetChapterStars(chapterId));
        SetProgress(TotalStars, campaign->GetTotalStars());
    }
    ScheduleSync();
}

void AchievementManager::OnCardCollectionChanged(int totalCards, int legendaryCount) {
    SetProgress(CollectCards, totalCards);
    SetProgress(CollectLegendary, legendaryCount);
    ScheduleSync();
}

void AchievementManager::OnCardCrafted() {
    IncrementProgress(CraftCard);
    ScheduleSync();
}

void AchievementManager::OnRatingChanged(int newRating) {
    SetProgress(ReachRating, newRating);
    ScheduleSync();
}

// Every call counts as one, so editing the same deck twice adds two.
void AchievementManager::OnDeckEdited() {
    IncrementProgress(BuildDeck);
    ScheduleSync();
}

std::string_view AchievementManager::ExtractChapterId(std::string_view stageId) {
    const auto underscore = stageId.find('_');
    // "ch1_3" gives "ch1". Without an underscore `find` answers `npos` and the whole text is kept,
    // as it is when the underscore comes first. The result is a view into `stageId` and must not
    // outlive its text.
    return underscore == 0 ? stageId : stageId.substr(0, underscore);
}

// Takes a total, not a step. `Advance` ignores a value that is not higher, so a rating that falls
// from 1200 to 1100 leaves the progress at 1200.
void AchievementManager::SetProgress(AchievementCondition condition, int value) {
    Advance(condition, [&](const AchievementStatus&) { return value; });
}

void AchievementManager::SetProgressForTarget(AchievementCondition condition, std::string_view targetId,
                                              int value) {
    Advance(condition, [&](const AchievementStatus& status) {
        // Zero is never above a progress of zero or more, so achievements about other targets stay
        // as they are.
        return status.def->targetStageId == targetId ? value : 0;
    });
}

void AchievementManager::IncrementProgress(AchievementCondition condition) {
    Advance(condition, [](const AchievementStatus& status) { return status.currentProgress + 1; });
}

// A flag is complete at progress 1.
void AchievementManager::CheckStageAchievements(AchievementCondition condition, std::string_view targetId) {
    SetProgressForTarget(condition, targetId, 1);
}

void AchievementManager::CompleteFlagAchievements(AchievementCondition condition) {
    SetProgress(condition, 1);
}

void AchievementManager::CheckFastWin(int turnCount) {
    // Set before `Advance`, because a completion inside it logs these turns; the progress itself
    // is only 0 or 1.
    lastWinTurns = turnCount;
    Advance(FastWin,
            [&](const AchievementStatus& status) { return turnCount <= status.def->targetValue ? 1 : 0; });
}

void AchievementManager::BuildConditionIndex() {
    // Cleared first, or a second `Initialize` would list each position twice and one event would
    // count double. For the conditions `WinCount`, `CraftCard`, `WinCount` the index holds 0 and 2
    // under `WinCount`, and 1 under `CraftCard`.
    conditionIndex.clear();
    for (std::size_t index = 0; index < config->achievements.size(); ++index)
        conditionIndex[config->achievements[index].condition].push_back(index);
}

// The one place where progress moves during play. It only grows, and it stops at completion: with
// a target of 5, measures of 3, 2 and 6 leave 3, 3 and 6, and later ones are ignored. Listeners
// hear of the progress before the completion.
void AchievementManager::Advance(AchievementCondition condition, const Measure& measure) {
    const auto indexed = conditionIndex.find(condition);
    if (statuses.empty() || indexed == conditionIndex.end()) return;
    for (const std::size_t index : indexed->second) {
        AchievementStatus& status = statuses[index];
        if (status.isCompleted) continue;
        const int progress = measure(status);
        if (progress <= status.currentProgress) continue;
        status.currentProgress = progress;
        OnProgressChanged(status.def->achievementId, progress);
        CheckCompletion(status);
    }
}

// The successor shows first, so that a badge that counts on hearing of the completion counts it too.
void AchievementManager::CheckCompletion(AchievementStatus& status) {
    const AchievementDef& def = *status.def;
    if (!def.IsConditionMet(status.currentProgress)) return;
    // Set before the events, so that a listener asking `IsCompleted` or the counts already gets
    // the new answer.
    status.isCompleted = true;
    UpdateSuccessorVisibility(def.achievementId);
    LogCompletion(status);
    OnAchievementCompleted(def.achievementId, def);
}

// A flag names what it was about, a fast win its turns, and a count how far it went.
void AchievementManager::LogCompletion(const AchievementStatus& status) const {
    const AchievementDef& def = *status.def;
    switch (def.condition) {
    case ClearStage:
    case ClearChapter:
        return log.Info("Completed: {0} ({1}: {2})", def.achievementId, def.condition, def.targetStageId);
    case ClearCampaign: return log.Info("Completed: {0} ({1})", def.achievementId, def.condition);
    case FastWin:
        return log.Info("FastWin: {0} (turns={1} ≤ {2})", def.achievementId, lastWinTurns, def.targetValue);
    default:
        return log.Info("Completed: {0} ({1}/{2})", def.achievementId, status.currentProgress,
                        def.targetValue);
    }
}

void AchievementManager::UpdateSuccessorVisibility(std::string_view completedId) {
    // The status is sure to be found: `Initialize` makes one for every definition in the config.
    if (const auto* successor = config->GetSuccessor(completedId))
        FindStatus(successor->achievementId)->isVisible = true;
}

// Marked before the grant: that refuses an overlapping claim, and the mark is saved with the currencies.
Task<bool> AchievementManager::ClaimReward(std::string achievementId) {
    AchievementStatus* status = FindStatus(achievementId);
    if (!status) {
        log.Warning("ClaimReward: unknown ID '{0}'", achievementId);
        co_return false;
    }
    if (!status->CanClaim()) {
        log.Warning("ClaimReward: cannot claim '{0}' (completed={1}, claimed={2})", achievementId,
                    status->isCompleted, status->isClaimed);
        co_return false;
    }
    UserProfileData* profile = TrackedProfile();
    if (!profile) {
        log.Error("RewardService grant failed for '{0}'", achievementId);
        co_return false;
    }
    status->isClaimed = true;
    profile->claimedAchievements.push_back(achievementId);
    // Asked of the stored profile, since the local one already carries the mark made above. The
    // lambda keeps its own copy of the id.
    const auto unclaimed = [achievementId](const UserProfileData& stored, const UserCollectionData&) {
        return std::ranges::count(stored.claimedAchievements, achievementId) == 0;
    };
    const auto handle = UserDataManager::Instance().ProfileHandle();
    auto grant =
        RewardService::GrantRewardsAsync(status->def->rewards, "Achievement:" + achievementId, unclaimed);
    const auto granted = co_await grant;
    if (!granted.success) {
        // The claim stands only if another device made it meanwhile, as the stored profile says.
        bool claimedElsewhere = false;
        if (auto* player = UserDataManager::Find(); player && player->Profile() == handle.lock().get()) {
            player->Profile()->claimedAchievements = player->StoredProfile().claimedAchievements;
            claimedElsewhere = std::ranges::count(player->Profile()->claimedAchievements, achievementId) > 0;
            // Looked up again by id, because `Initialize` may have rebuilt the statuses during the
            // wait.
            if (auto* current = FindStatus(achievementId)) current->isClaimed = claimedElsewhere;
        }
        if (claimedElsewhere)
            log.Warning("ClaimReward: '{0}' was claimed elsewhere meanwhile", achievementId);
        else
            log.Error("RewardService grant failed for '{0}'", achievementId);
        co_return false;
    }

    OnRewardClaimed(achievementId);
    log.Info("Claimed: {0} ({1} rewards)", achievementId, status->def->rewards.size());
    // The reward has been granted by now, so the answer is true even if this save of the progress
    // fails.
    co_await SyncToBackend();
    co_return true;
}

void AchievementManager::OnEnable() {
    // A paused game may get no further `Update`, so a waiting sync is sent at once.
    Application::Current().OnPause.Subscribe(WhileEnabled(), [this] { SyncIfWaiting(); });
}

void AchievementManager::Update() {
    if (syncDueAt && Time::RealNow() >= *syncDueAt) SyncIfWaiting();
}

void AchievementManager::ScheduleSync() {
    // Each event moves the deadline: a second one a second after the first puts the save one
    // second later. Without statuses there is nothing to save.
    if (!statuses.empty()) syncDueAt = Time::RealNow() + SyncDelay;
}

void AchievementManager::SyncIfWaiting() {
    // The deadline is emptied as it is read, so the pause and the next `Update` cannot both start
    // the same sync.
    if (std::exchange(syncDueAt, std::nullopt)) SyncToBackend();
}

Task<bool> AchievementManager::SyncToBackend() {
    auto* profile = TrackedProfile();
    if (!profile) return CompletedTask<bool>(false);
    // The save stores the profile, so the progress has to be in it first.
    WriteProgressTo(*profile);
    return UserDataManager::Instance().SaveProfileAsync();
}

UserProfileData* AchievementManager::TrackedProfile() const {
    auto* current = UserDataManager::CurrentProfile();
    // An expired handle gives null, so a new record never passes for the tracked one, even at the
    // same address. If both are null, the answer is null too.
    return current == trackedProfile.lock().get() ? current : nullptr;
}

void AchievementManager::WriteProgressTo(UserProfileData& profile) const {
    for (const auto& status : statuses)
        if (status.currentProgress > 0)
            profile.achievementProgress[status.def->achievementId] = status.currentProgress;
}

AchievementStatus* AchievementManager::FindStatus(std::string_view achievementId) {
    // Casting the const away is allowed because this method is not const, so the statuses it
    // reaches are not either.
    return const_cast<AchievementStatus*>(GetStatus(achievementId));
}

const AchievementStatus* AchievementManager::GetStatus(std::string_view achievementId) const {
    for (const auto& status : statuses)
        if (status.def->achievementId == achievementId) return &status;
    return nullptr;
}

bool AchievementManager::CanClaim(std::string_view achievementId) const {
    const auto* status = GetStatus(achievementId);
    return status && status->CanClaim();
}

bool AchievementManager::IsCompleted(std::string_view achievementId) const {
    const auto* status = GetStatus(achievementId);
    return status && status->isCompleted;
}

// Without a category it answers the visible achievements of all of them, in the config's order.
// The pointers lead into `statuses`, which `Initialize` overwrites.
std::vector<const AchievementStatus*>
AchievementManager::GetAll(std::optional<AchievementCategory> category) const {
    std::vector<const AchievementStatus*> shown;
    for (const auto& status : statuses)
        if (status.isVisible && (!category || status.def->category == category)) shown.push_back(&status);
    return shown;
}

int AchievementManager::GetCompletedCount() const {
    return static_cast<int>(std::ranges::count_if(statuses, &AchievementStatus::isCompleted));
}

int AchievementManager::GetUnclaimedCount() const {
    // Counts through `GetAll`, so hidden achievements are left out, while `GetCompletedCount`
    // includes them.
    return static_cast<int>(std::ranges::count_if(GetAll(), &AchievementStatus::CanClaim));
}

} // namespace tessivar
