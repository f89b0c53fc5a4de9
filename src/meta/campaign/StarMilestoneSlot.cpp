/*
 * Shows one milestone as a star with a preview of its reward, and passes a press on together with
 * the milestone it holds. `Setup` can be repeated on the same slot, since `ShowStillStar` first
 * brings the star to rest and a pulse starts only if the reward can be claimed.
 */
#include "meta/campaign/StarMilestoneSlot.h"

#include "meta/campaign/CampaignTexts.h"
#include "meta/rewards/RewardItemSlot.h"

namespace tessivar {
namespace {

constexpr std::string_view StarLocked = "Stars/Empty";
constexpr std::string_view StarNormal = "Stars/Filled";
constexpr std::string_view StarClaimed = "Stars/Claimed";

} // namespace

void StarMilestoneSlot::Awake() {
    button.OnClick(*this, [this] { OnClicked(*this, milestone); });
}

void StarMilestoneSlot::Setup(const StarMilestone& shown, bool claimed, bool canClaim, bool locked) {
    milestone = shown;
    SetRequiredStars(milestone.requiredStars);
    SetupRewardPreview(milestone.reward, claimed);
    // Claimed is tested first, so it wins over locked; a star that is neither is shown filled.
    ShowStillStar(claimed ? StarClaimed : locked ? StarLocked : StarNormal);
    // Swells from 1 to 1.15 in half a second and back, until the next `ShowStillStar` stops it.
    if (canClaim)
        Tween(starIcon.Scale(), 1.15f, 0.5f)
            .SetLoops(Tween::Forever, LoopType::Yoyo)
            .SetEase(Ease::InOutSine);
    button.SetInteractable(canClaim);
}

void StarMilestoneSlot::SetupRewardPreview(const std::optional<RewardEntry>& reward, bool claimed) {
    if (!rewardSlot) {
        rewardText.SetText(reward ? FormatRewardAmount(*reward) : std::string());
    } else {
        const auto info = reward ? RewardEntryToInfo(*reward) : std::nullopt;
        // A missing reward, or one that has no info to show, hides the preview.
        rewardSlot->Self().SetActive(info.has_value());
        if (info) rewardSlot->Setup(*info);
    }
    (rewardSlot ? rewardSlot->Self() : rewardText).SetAlpha(claimed ? 0.5f : 1);
}

void StarMilestoneSlot::PlayClaimAnimation() {
    ShowStillStar(StarClaimed);
    Tween::Punch(starIcon.Scale(), 0.3f, 0.4f, 6, 0.5f);
}

void StarMilestoneSlot::ShowStillStar(std::string_view sprite) {
    // The tweens must stop before the scale is set, or a running pulse would overwrite it.
    starIcon.KillTweens();
    starIcon.SetScale(1);
    starIcon.SetSprite(sprite);
}

} // namespace tessivar
