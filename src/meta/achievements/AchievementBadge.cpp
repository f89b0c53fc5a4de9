/*
 * Shows the number of unclaimed achievements and hides the badge at zero, which also stands for a
 * missing manager.
 */
#include "meta/achievements/AchievementBadge.h"

#include "backend/progress/AchievementManager.h"

namespace tessivar {

void AchievementBadge::Refresh() {
    const auto* achievements = AchievementManager::Find();
    const int count = achievements ? achievements->GetUnclaimedCount() : 0;
    badgeRoot.SetActive(count > 0);
    countText.SetText(BadgeCount(count));
}

} // namespace tessivar
