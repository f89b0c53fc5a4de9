/*
 * Draws the player's total stars against the maximum and keeps a slot for each milestone.
 * `Refresh` sets the fill and the count, then has `RefreshSlots` make the slots that are lacking
 * and set them up. A press on a slot leads to `ClaimAsync`, which on success shows the reward and
 * refreshes the bar.
 */
#include "meta/campaign/StarMilestoneBarUI.h"

#include "backend/progress/CampaignManager.h"
#include "content/text/Loc.h"
#include "meta/rewards/RewardPopupController.h"
#include "platform/runtime/Task.h"

namespace tessivar {

void StarMilestoneBarUI::Refresh() {
    const auto* campaign = CampaignManager::Find();
    if (!campaign || !campaign->Config()) return;
    const int stars = campaign->GetTotalStars();
    SetMaxStars(campaign->GetMaxStars());
    // 30 stars of 120 fill the bar to 0.25. A maximum of zero gives an empty bar instead of a
    // division by zero.
    Tween(progressFill.Fill(), maxStars > 0 ? static_cast<float>(stars) / static_cast<float>(maxStars) : 0,
          fillDuration);
    starsText.SetText(Format("★ {0} / {1}", stars, maxStars));
    RefreshSlots();
}

void StarMilestoneBarUI::RefreshSlots() {
    const auto& campaign = CampaignManager::Instance();
    const auto& milestones = campaign.Config()->starMilestones;
    for (std::size_t index = 0; index < milestones.size(); ++index) {
        // Slots are kept between refreshes: with 3 made and 5 milestones, only indices 3 and 4
        // make one. Each slot is therefore subscribed to once, and a press starts one claim.
        if (index == milestoneSlots.size()) {
            auto* made = slotTemplate.Instantiate(track);
            if (!made) return;
            made->OnClicked.Subscribe(
                *this, [this](auto& slot, const auto& milestone) { ClaimAsync(&slot, milestone); });
            milestoneSlots.push_back(made);
        }
        const int required = milestones[index].requiredStars;
        milestoneSlots[index]->Setup(milestones[index], campaign.IsMilestoneClaimed(required),
                                     campaign.CanClaimMilestone(required),
                                     campaign.GetTotalStars() < required);
    }
}

// The milestone is taken by value because the coroutine goes on after the caller's reference may
// have ended or changed.
Task<> StarMilestoneBarUI::ClaimAsync(Ref<StarMilestoneSlot> slot, StarMilestone milestone) {
    auto claim = CampaignManager::Instance().ClaimMilestoneAsync(milestone);
    const bool claimed = co_await claim;
    if (!claimed) co_return;
    if (rewardPopup && milestone.reward)
        rewardPopup->ShowWithRewards({&*milestone.reward, 1}, Format("★{0} {1}", milestone.requiredStars,
                                                                     Loc::Get("campaign.milestone.claimed")));
    Refresh();
    // Comes after `Refresh`, whose `Setup` stops the star's tweens and would cut this animation
    // short. The slot may have gone during the wait, hence the test.
    if (slot) slot->PlayClaimAnimation();
}

} // namespace tessivar
