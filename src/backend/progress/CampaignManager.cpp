/*
 * Answers questions about stages, stars and unlocks from the player's profile and the campaign
 * configuration, and turns wins and milestone claims into stored rewards. Both kinds of payment
 * take the same path: the profile is marked first, then `StoreAsync` adds the rewards and waits
 * for a save that carries a condition on the stored records. If that condition fails, the rewards
 * come out again and the marks return to their stored values. The class raises its own events only
 * after that wait, so listeners see the settled result. No progress is cached here, so a changed
 * star counts in the next query.
 */
#include "backend/progress/CampaignManager.h"

#include "backend/player/UserDataManager.h"
#include "content/text/Loc.h"
#include "net/MatchContext.h"
#include "platform/runtime/Services.h"
#include "platform/runtime/Task.h"

namespace tessivar {
namespace {

// An empty whole gives 0 instead of a division by zero; 3 of 12 gives 0.25.
float Share(int part, std::size_t whole) {
    return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0.f;
}

// Ties a reward type to the balance it changes through a pointer to member, so granting and taking
// back need no branch per currency.
struct CurrencyReward {
    RewardType type;
    const char* name;
    int UserProfileData::*balance;
};

// `GrantRewards` and `TakeBackRewards` both look types up here, so a row added once works in both
// directions. Cards and icons are not plain balances and are handled outside the table.
constexpr CurrencyReward CurrencyRewards[] = {
    {RewardType::Gold, "Gold", &UserProfileData::gold},
    {RewardType::Dust, "Dust", &UserProfileData::dust},
    {RewardType::Gems, "Gems", &UserProfileData::gems},
    {RewardType::Pack, "Pack(s)", &UserProfileData::freePacks},
};

// Two stars give "★★☆"; a stage without a star gives dashes instead of three empty stars.
std::string StarRow(int stars) {
    if (stars <= 0) return "---";
    std::string row;
    for (int star = 1; star <= CampaignManager::StarsPerStage; ++star)
        row += star <= stars ? "★" : "☆";
    return row;
}

} // namespace

void CampaignManager::Awake() {
    // A manager whose claim fails does not offer itself as the stage service.
    if (ClaimInstance(this)) Services::Current().Provide<ICampaignStages>(*this, *this);
}

UserProfileData* CampaignManager::Profile() const {
    return UserDataManager::CurrentProfile();
}

const CampaignStage* CampaignManager::GetStageConfig(std::string_view stageId) const {
    return config ? config->GetStage(stageId) : nullptr;
}

std::span<const CampaignChapter> CampaignManager::Chapters() const {
    if (!config) return {};
    return config->chapters;
}

std::span<const CampaignStage> CampaignManager::StagesOf(std::string_view chapterId) const {
    const CampaignChapter* chapter = config ? config->GetChapter(chapterId) : nullptr;
    // An unknown chapter and a missing configuration both end as an empty span, so callers can
    // loop or count without a check of their own.
    if (!chapter) return {};
    return chapter->stages;
}

int CampaignManager::CountCleared(std::span<const CampaignStage> stages) const {
    return static_cast<int>(std::ranges::count_if(
        stages, [&](const CampaignStage& stage) { return GetStageStars(stage.stageId) > 0; }));
}

bool CampaignManager::IsStageUnlocked(std::string_view stageId) const {
    if (!Profile()) return false;
    // Carries the answer for the next stage along the walk, across chapter borders too. With stars
    // 3, 1, 0, 0 the first three stages are open and the fourth is locked.
    bool isOpen = true;
    for (const auto& chapter : Chapters()) {
        // A chapter without stages has nothing to clear, so the stage that follows it is open
        // whatever came before.
        if (chapter.stages.empty()) isOpen = true;
        for (const auto& stage : chapter.stages) {
            // Returned before the stage's own stars are read: they decide only about its
            // successor.
            if (stage.stageId == stageId) return isOpen;
            isOpen = GetStageStars(stage.stageId) > 0;
        }
    }
    // An id that no chapter holds counts as locked, which keeps `StartStage` from looking it up.
    return false;
}

int CampaignManager::GetStageStars(std::string_view stageId) const {
    const auto* profile = Profile();
    if (!profile) return 0;
    const auto entry = profile->campaignStars.find(stageId);
    // No entry means never cleared. `StageResult::IsNewClear` relies on that 0 to recognise a
    // first win.
    return entry == profile->campaignStars.end() ? 0 : entry->second;
}

int CampaignManager::GetChapterStars(std::string_view chapterId) const {
    int stars = 0;
    for (const auto& stage : StagesOf(chapterId))
        AddTo(stars, GetStageStars(stage.stageId));
    return stars;
}

int CampaignManager::GetTotalStars() const {
    int stars = 0;
    for (const auto& chapter : Chapters())
        AddTo(stars, GetChapterStars(chapter.chapterId));
    return stars;
}

int CampaignManager::GetMaxStars() const {
    return config ? config->TotalStageCount() * StarsPerStage : 0;
}

std::string CampaignManager::GetCurrentStageId() const {
    for (const auto& chapter : Chapters())
        for (const auto& stage : chapter.stages)
            if (GetStageStars(stage.stageId) <= 0) return stage.stageId;
    return {};
}

bool CampaignManager::IsChapterCleared(std::string_view chapterId) const {
    const auto stages = StagesOf(chapterId);
    // Without the check for emptiness, an unknown or empty chapter would count as cleared, since 0
    // equals 0.
    return !stages.empty() && CountCleared(stages) == std::ssize(stages);
}

float CampaignManager::GetChapterProgress(std::string_view chapterId) const {
    const auto stages = StagesOf(chapterId);
    return Share(CountCleared(stages), stages.size());
}

float CampaignManager::GetOverallProgress() const {
    // Stages are counted across chapters instead of averaging the chapters' shares: 2 of 2 and 1
    // of 8 make 3 of 10, so 0.3.
    int cleared = 0;
    for (const auto& chapter : Chapters())
        cleared += CountCleared(chapter.stages);
    return Share(cleared, config ? config->TotalStageCount() : 0);
}

bool CampaignManager::IsShopUnlocked() const {
    return Profile() && Profile()->shopUnlocked;
}

bool CampaignManager::IsPvpUnlocked() const {
    return Profile() && Profile()->pvpUnlocked;
}

bool CampaignManager::IsFreePveUnlocked() const {
    return Profile() && Profile()->freePveUnlocked;
}

bool CampaignManager::IsCampaignCompleted() const {
    return Profile() && Profile()->campaignCompleted;
}

bool CampaignManager::StartStage(std::string_view stageId) {
    if (!IsStageUnlocked(stageId)) {
        log.Warning("Stage {0} is locked", stageId);
        return false;
    }
    constexpr int OpponentIconId = 0;
    // The lookup and the profile are used without a null check because an unlocked stage implies
    // both a profile and a configured stage.
    const CampaignStage& stage = *GetStageConfig(stageId);
    MatchContext::SetCampaignContext(Profile()->displayName, Profile()->profileIconId, stage.stageId,
                                     Loc::GetOr(stage.aiDisplayNameKey, stage.aiDisplayNameKey),
                                     stage.aiSkillLevel, stage.aiStrategy, stage.aiNoMisplay,
                                     stage.aiNoEarlyEnd, OpponentIconId, stage.playerBaseHp, stage.aiBaseHp,
                                     SpeedModeConfig::IsEnabled());
    log.Info("StartStage: {0} skill={1:F1} strategy={2}", stage.stageId, stage.aiSkillLevel,
             stage.aiStrategy);
    return true;
}

// The id is taken by value because the coroutine still needs it after the wait, when a caller's
// string may be gone.
Task<std::optional<StageResult>> CampaignManager::RecordStageClear(std::string stageId, int turnCount) {
    const CampaignStage* stage = GetStageConfig(stageId);
    if (!stage) {
        log.Error("RecordStageClear: stage {0} not found", stageId);
        co_return std::nullopt;
    }
    if (!Profile()) {
        log.Error("RecordStageClear: Profile is null");
        co_return std::nullopt;
    }
    // Changes the profile in memory at once; `StoreAsync` has to undo this if the stored records
    // have moved on.
    StageResult result = ApplyWin(*Profile(), *stage, turnCount);
    // The rewards were reckoned from the stars stored before; another device's clear changes them.
    const auto sameStars = [stageId, previous = result.previousStars](const UserProfileData& stored,
                                                                      const UserCollectionData&) {
        // No entry counts as 0, as in `GetStageStars`. If this win started from 0 stars and
        // another device has stored 2 meanwhile, the condition fails.
        const auto stars = stored.campaignStars.find(stageId);
        return (stars == stored.campaignStars.end() ? 0 : stars->second) == previous;
    };
    // Covers each profile field that `ApplyWin` can change. Copying the stored values, not those
    // from before the win, keeps what another device has earned; a field added to `ApplyWin` needs
    // a line here too.
    const auto unmark = [stageId](UserProfileData& profile, const UserProfileData& stored) {
        if (const auto stars = stored.campaignStars.find(stageId); stars != stored.campaignStars.end())
            profile.campaignStars[stageId] = stars->second;
        else
            profile.campaignStars.erase(stageId);
        profile.shopUnlocked = stored.shopUnlocked;
        profile.pvpUnlocked = stored.pvpUnlocked;
        profile.freePveUnlocked = stored.freePveUnlocked;
        profile.campaignCompleted = stored.campaignCompleted;
        // `TakeBackRewards` leaves icons alone, so a granted icon is put back here.
        profile.profileIconId = stored.profileIconId;
    };
    const bool stored = co_await StoreAsync(result.rewards, sameStars, unmark);
    if (!stored) {
        log.Warning("Stage {0} was recorded elsewhere meanwhile; this clear pays nothing", stageId);
        // The result is still returned and announced with the stars of this win, but must not show
        // rewards or an unlock that were withdrawn.
        result.rewards.clear();
        result.unlocked = UnlockType::None;
    }

    log.Info("{0}", result);
    OnStageClearRecorded(result);
    if (result.unlocked != UnlockType::None) OnContentUnlocked(result.unlocked);
    co_return result;
}

// The stars, the unlocks and the rewards go into the records together and are stored in one commit, so a
// stage never pays without being cleared, nor is cleared without its rewards.
StageResult CampaignManager::ApplyWin(UserProfileData& profile, const CampaignStage& stage, int turnCount) {
    // The previous stars must be read before the new ones are written below, because `IsNewClear`
    // and `IsNewBest` compare against them.
    StageResult result{.stars = stage.CalculateStars(turnCount),
                       .previousStars = GetStageStars(stage.stageId),
                       .nextStageId = config->GetNextStageId(stage.stageId),
                       .turnCount = turnCount};
    log.Info("Stage {0}: turns={1} → ★{2} (prev={3}, new={4}, best={5})", stage.stageId, turnCount,
             result.stars, result.previousStars, result.IsNewClear(), result.IsNewBest());
    // Going from 0 to 2 stars pays in full, and from 2 to 3 the retry share. An equal or lower
    // rating pays nothing and leaves the better one in place.
    if (result.IsNewBest()) {
        profile.campaignStars[stage.stageId] = result.stars;
        result.rewards = result.IsNewClear() ? stage.rewards : CalculateRetryRewards(stage.rewards);
    }

    const CampaignChapter& chapter = *config->GetChapterByStage(stage.stageId);
    // `IsChapterCleared` reads the profile, so the star has to be written by now. Winning the last
    // stage unlocks nothing while an earlier stage of the chapter has no star.
    if (stage.stageId == chapter.LastStageId() && IsChapterCleared(chapter.chapterId)) {
        result.unlocked = chapter.unlockOnClear;
        ApplyUnlock(profile, result.unlocked);
    }
    // Also depends on the star written above: an empty id means that no stage is left without one.
    // Testing the flag first keeps the message to the first completion.
    if (!profile.campaignCompleted && GetCurrentStageId().empty()) {
        profile.campaignCompleted = true;
        log.Info("★ Campaign completed!");
    }
    return result;
}

std::vector<RewardEntry>
CampaignManager::CalculateRetryRewards(const std::vector<RewardEntry>& baseRewards) const {
    int gold = 0;
    for (const auto& reward : baseRewards)
        if (reward.type == RewardType::Gold) AddTo(gold, reward.amount);
    // Only gold is paid again, so a stage whose rewards hold none gives an empty list, not a
    // single coin.
    if (gold <= 0) return {};
    // Multiplied in 64 bits so that a large amount cannot overflow before the division. 250 gold
    // at 30 percent gives 75.
    const int share = ClampToInt(std::int64_t{gold} * config->retryRewardPercent / 100);
    // The division drops fractions, and the minimum keeps a small share from vanishing: 3 gold at
    // 20 percent would be 0 and becomes 1.
    return {{RewardType::Gold, std::max(1, share)}};
}

void CampaignManager::ApplyUnlock(UserProfileData& profile, UnlockType unlockType) const {
    if (unlockType == UnlockType::Pvp) {
        // One unlock type opens both modes, so the two flags are set together.
        profile.pvpUnlocked = profile.freePveUnlocked = true;
        log.Info("★ PVP + Free PVE unlocked!");
    } else if (unlockType == UnlockType::Shop) {
        profile.shopUnlocked = true;
        log.Info("★ Shop unlocked!");
    }
}

void CampaignManager::GrantRewards(const std::vector<RewardEntry>& rewards) const {
    auto* player = UserDataManager::Find();
    if (!player || !player->Profile()) {
        log.Error("UserDataManager not available");
        return;
    }
    for (const RewardEntry& reward : rewards) {
        if (const auto* currency = std::ranges::find(CurrencyRewards, reward.type, &CurrencyReward::type);
            currency != std::end(CurrencyRewards)) {
            log.Info("Reward: +{0} {1}", reward.amount, currency->name);
            // Amounts of zero or less are logged but leave the balance alone. `TakeBackRewards`
            // makes the same test, so the two stay symmetrical.
            if (reward.amount > 0) AddTo(player->Profile()->*currency->balance, reward.amount);
        } else if (reward.type == RewardType::Card) {
            // A card reward with no amount set still means one copy.
            const int copies = std::max(1, reward.amount);
            log.Info("Reward: Card #{0} ×{1}", reward.cardId, copies);
            if (auto* collection = player->Collection()) collection->AddCard(reward.cardId, copies);
        } else if (reward.type == RewardType::ProfileIcon) {
            log.Info("Reward: ProfileIcon #{0}", reward.cardId);
            // For an icon, `cardId` holds the icon's id. The current choice is overwritten without
            // being remembered here.
            player->Profile()->profileIconId = reward.cardId;
        } else {
            log.Warning("Unknown reward type: {0}", reward.type);
        }
    }
}

bool CampaignManager::HasCard(const std::vector<RewardEntry>& rewards) {
    return std::ranges::any_of(rewards,
                               [](const RewardEntry& reward) { return reward.type == RewardType::Card; });
}

// Uses the same currency test and the same minimum of one copy as `GrantRewards`, so what comes
// out matches what went in. The two must change together.
void CampaignManager::TakeBackRewards(const std::vector<RewardEntry>& rewards) const {
    auto* player = UserDataManager::Find();
    if (!player || !player->Profile()) return;
    for (const RewardEntry& reward : rewards) {
        if (const auto* currency = std::ranges::find(CurrencyRewards, reward.type, &CurrencyReward::type);
            currency != std::end(CurrencyRewards)) {
            if (reward.amount > 0) AddTo(player->Profile()->*currency->balance, -reward.amount);
        } else if (reward.type == RewardType::Card && player->Collection()) {
            player->Collection()->RemoveCard(reward.cardId, std::max(1, reward.amount));
        }
    }
}

// False only when the stored progress refused it, in which case the rewards and the marks are taken back;
// a save that failed otherwise leaves them in memory for the next one.
Task<bool> CampaignManager::StoreAsync(std::vector<RewardEntry> rewards,
                                       PlayerStore::StillApplies stillApplies,
                                       std::function<void(UserProfileData&, const UserProfileData&)> unmark) {
    auto* player = UserDataManager::Find();
    if (!player || !player->Profile()) co_return false;
    // Granted before the save begins, so that the rewards are in the records it stores.
    GrantRewards(rewards);
    // Held weakly, so the wait does not keep an old profile alive, and compared afterwards to tell
    // whether the player still has the same one.
    const auto handle = player->ProfileHandle();
    auto save = SaveCampaignProgressAsync(*player, std::move(stillApplies));
    const SaveOutcome outcome = co_await save;
    // Looked up again because the manager found before the wait may no longer exist.
    auto* current = UserDataManager::Find();
    // With another profile in place, the rewards and marks belong to the old one; taking them back
    // here would charge the wrong records.
    if (!current || current->Profile() != handle.lock().get()) co_return outcome != SaveOutcome::Refused;
    if (outcome == SaveOutcome::Refused) {
        // Rewards are subtracted, not reset, so balance changes made during the wait survive. The
        // update is announced last, once rewards and marks agree again.
        TakeBackRewards(rewards);
        unmark(*current->Profile(), current->StoredProfile());
        current->OnProfileUpdated(*current->Profile());
    }
    // Also runs after a refusal, because the cards were in the collection during the wait and have
    // left it again.
    if (HasCard(rewards)) current->NotifyCardCollectionChanged();
    co_return outcome != SaveOutcome::Refused;
}

Task<SaveOutcome> CampaignManager::SaveCampaignProgressAsync(UserDataManager& player,
                                                             PlayerStore::StillApplies stillApplies) {
    auto sync = player.SyncAsync({}, "save campaign progress", std::move(stillApplies));
    const SaveOutcome outcome = co_await sync;
    // Refusals and other failures share the warning; the returned outcome lets `StoreAsync` tell
    // them apart.
    if (outcome == SaveOutcome::Stored)
        log.Info("Campaign progress saved");
    else
        log.Warning("Failed to save campaign progress");
    co_return outcome;
}

bool CampaignManager::CanClaimMilestone(int requiredStars) const {
    return Profile() && GetTotalStars() >= requiredStars && !IsMilestoneClaimed(requiredStars);
}

bool CampaignManager::IsMilestoneClaimed(int requiredStars) const {
    return Profile() && std::ranges::count(Profile()->claimedStarMilestones, requiredStars) > 0;
}

std::vector<StarMilestone> CampaignManager::GetClaimableMilestones() const {
    if (!config) return {};
    // A copy, because the filter below erases from it and the configuration must keep its full
    // list.
    auto milestones = config->starMilestones;
    std::erase_if(milestones, [&](const StarMilestone& milestone) {
        return !CanClaimMilestone(milestone.requiredStars);
    });
    return milestones;
}

// The mark and the reward are stored in one commit. Marked before the wait, which refuses an overlapping
// claim.
Task<bool> CampaignManager::ClaimMilestoneAsync(StarMilestone milestone) {
    if (!CanClaimMilestone(milestone.requiredStars)) co_return false;
    Profile()->claimedStarMilestones.push_back(milestone.requiredStars);
    std::vector<RewardEntry> rewards;
    // A milestone without a reward can still be claimed; then only the mark is stored.
    if (milestone.reward) rewards.push_back(*milestone.reward);
    const auto unclaimed = [required = milestone.requiredStars](const UserProfileData& stored,
                                                                const UserCollectionData&) {
        return std::ranges::count(stored.claimedStarMilestones, required) == 0;
    };
    const auto unmark = [](UserProfileData& profile, const UserProfileData& stored) {
        // Replaces the whole list, which removes this claim's early mark and brings in the one
        // stored elsewhere.
        profile.claimedStarMilestones = stored.claimedStarMilestones;
    };
    const bool stored = co_await StoreAsync(rewards, unclaimed, unmark);
    if (!stored) {
        log.Warning("Milestone {0}★ was claimed elsewhere meanwhile", milestone.requiredStars);
        co_return false;
    }
    log.Info("★ Milestone claimed: {0}★ → {1}", milestone.requiredStars,
             milestone.reward ? milestone.reward->ToString() : std::string());
    OnMilestoneClaimed(milestone);
    co_return true;
}

Task<std::vector<StarMilestone>> CampaignManager::ClaimAllAvailableMilestonesAsync() {
    std::vector<StarMilestone> claimed;
    // A list of its own, so marks added by the claims below do not disturb the loop.
    const auto claimable = GetClaimableMilestones();
    for (const StarMilestone& milestone : claimable) {
        // Claims run one after another, and each checks again whether it is still due. One that
        // fails is left out of the answer and does not stop the rest.
        const bool granted = co_await ClaimMilestoneAsync(milestone);
        if (granted) claimed.push_back(milestone);
    }
    co_return claimed;
}

void CampaignManager::LogCampaignState() const {
    const std::string current = GetCurrentStageId();
    Log::Info("=== Campaign State ===");
    Log::Info("  Progress: {0:F0}%", GetOverallProgress() * 100);
    Log::Info("  Stars: {0}/{1}", GetTotalStars(), GetMaxStars());
    Log::Info("  Current: {0}", current.empty() ? "COMPLETED" : current);
    Log::Info("  Shop: {0}  PVP: {1}  FreePVE: {2}", IsShopUnlocked(), IsPvpUnlocked(), IsFreePveUnlocked());
    Log::Info("  Completed: {0}", IsCampaignCompleted());
    for (const auto& chapter : Chapters()) {
        const std::string& id = chapter.chapterId;
        Log::Info("  [{0}] ★{1} ({2:F0}%) {3}", id, GetChapterStars(id), GetChapterProgress(id) * 100,
                  IsChapterCleared(id) ? "CLEAR" : "");
        for (const auto& stage : chapter.stages)
            Log::Info("    {0}: {1}{2}", stage.stageId, StarRow(GetStageStars(stage.stageId)),
                      IsStageUnlocked(stage.stageId) ? "" : " 🔒");
    }
}

} // namespace tessivar
