#pragma once

#include "content/campaign/CampaignConfigSO.h"
#include "platform/runtime/Event.h"
#include "ui/scene/SceneComponent.h"

namespace tessivar {

class RewardItemSlot;

// One reward on the bar of stars. Its star pulses while it can be claimed.
class StarMilestoneSlot : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Button, button);
    SCENE_REF(Picture, starIcon);
    SCENE_REF(Link<RewardItemSlot>, rewardSlot);
    // Stands in for a missing `rewardSlot`.
    SCENE_REF(Label, rewardText);
    SCENE_VALUE(int, requiredStars, SetRequiredStars);

    void Setup(const StarMilestone& shown, bool claimed, bool canClaim, bool locked);
    void PlayClaimAnimation();

    Event<StarMilestoneSlot&, const StarMilestone&> OnClicked;

private:
    void Awake() override;
    void SetupRewardPreview(const std::optional<RewardEntry>& reward, bool claimed);
    void ShowStillStar(std::string_view sprite);

    StarMilestone milestone;
};

} // namespace tessivar
