/*
 * Builds the achievement list for the chosen tab and claims rewards from it. A change of filter, a
 * completed achievement or an enabling of the panel rebuilds all the rows, while a claimed reward
 * refreshes its own row alone. A row's claim click leads to ClaimAsync; the row itself is updated
 * through the manager's OnRewardClaimed event, not by that coroutine.
 */
#include "meta/achievements/AchievementPanel.h"

#include "backend/progress/AchievementManager.h"
#include "content/text/Loc.h"
#include "meta/rewards/RewardPopupController.h"
#include "platform/runtime/Task.h"

namespace tessivar {
namespace {

struct TabTitle {
    const char *key, *fallback;
};

// Indexed by TabIndex, so the entries must keep this order: "All", then the categories by enum
// value, category 0 being entry 1.
constexpr TabTitle TabTitles[] = {{"achievement.tab.all", "All"},
                                  {"achievement.tab.campaign", "Campaign"},
                                  {"achievement.tab.battle", "Battle"},
                                  {"achievement.tab.collection", "Collection"}};

// Claimable first and claimed last; within each group, the nearest to its goal first.
std::pair<int, float> PlaceInList(const AchievementStatus* status) {
    // Pairs sort in ascending order, so the ratio is negated: unfinished rows at 0.8 and 0.3
    // become (1, -0.8) and (1, -0.3), and 0.8 comes first.
    return {status->CanClaim() ? 0 : status->isCompleted ? 2 : 1, -status->ProgressRatio()};
}

} // namespace

void AchievementPanel::Awake() {
    tabs.OnValueChanged(*this, [this](int tab) {
        SetFilter(tab > 0 ? std::optional(static_cast<AchievementCategory>(tab - 1)) : std::nullopt);
    });
    closeButton.OnClick(*this, [this] {
        OnClosed();
        Hide();
    });
}

void AchievementPanel::OnEnable() {
    if (auto* achievements = AchievementManager::Find()) {
        achievements->OnAchievementCompleted.Subscribe(WhileEnabled(), [this] { RefreshList(); });
        achievements->OnRewardClaimed.Subscribe(WhileEnabled(),
                                                [this](const std::string& id) { RefreshRow(id); });
    }
    SetFilter(std::nullopt);
}

void AchievementPanel::SetFilter(std::optional<AchievementCategory> filter) {
    currentFilter = filter;
    // Set without notifying, since a notification would lead back into SetFilter.
    tabs.SetValueWithoutNotify(TabIndex());
    RefreshList();
}

void AchievementPanel::RefreshList() {
    // The list is emptied before the rows are destroyed, so the early returns below leave no
    // dangling pointers in it.
    for (auto* row : std::exchange(spawnedItems, {}))
        row->Destroy();
    const auto* achievements = AchievementManager::Find();
    if (!achievements) return;

    auto statuses = achievements->GetAll(currentFilter);
    std::ranges::stable_sort(statuses, {}, PlaceInList);
    for (const AchievementStatus* status : statuses) {
        auto* row = rowTemplate.Instantiate(contentRoot);
        if (!row) return;
        row->InjectRewardPopup(rewardPopup.Get());
        row->Setup(*status);
        row->OnClaimClicked.Subscribe(*this, &AchievementPanel::ClaimAsync);
        spawnedItems.push_back(row);
    }
    UpdateHeader();
    scrollRect.ScrollToTop();
}

void AchievementPanel::RefreshRow(const std::string& achievementId) {
    const auto row = std::ranges::find(spawnedItems, achievementId, &AchievementItemUI::AchievementId);
    // The row keeps its place even though it now belongs among the claimed; the next full rebuild
    // moves it.
    if (row != spawnedItems.end()) (*row)->Setup(*AchievementManager::Instance().GetStatus(achievementId));
}

void AchievementPanel::UpdateHeader() {
    const auto& achievements = AchievementManager::Instance();
    const TabTitle& title = TabTitles[TabIndex()];
    headerText.SetText(Loc::GetOr(title.key, title.fallback));
    progressSummaryText.SetText(
        Format("{0} / {1} ", achievements.GetCompletedCount(), achievements.GetAll().size()) +
        Loc::GetOr("achievement.completed", "Completed"));
}

Task<> AchievementPanel::ClaimAsync(std::string achievementId) {
    auto& achievements = AchievementManager::Instance();
    if (!achievements.CanClaim(achievementId)) co_return;
    // Copied before the wait, so the popup does not depend on what the status holds afterwards.
    const std::vector<RewardEntry> rewards = achievements.GetStatus(achievementId)->def->rewards;
    auto claim = achievements.ClaimReward(achievementId);
    const bool claimed = co_await claim;
    if (claimed && rewardPopup) rewardPopup->ShowWithRewards(rewards);
}

} // namespace tessivar
