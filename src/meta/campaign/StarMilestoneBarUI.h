#pragma once

#include "meta/campaign/StarMilestoneSlot.h"
#include "platform/runtime/TaskFwd.h"

namespace tessivar {

class RewardPopupController;

// The player's stars against all there are, with the rewards along the way.
class StarMilestoneBarUI : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(ProgressBar, progressFill);
    SCENE_REF(Label, starsText);
    // One slot is made in `track` for each milestone.
    SCENE_TEMPLATE(StarMilestoneSlot, slotTemplate);
    SCENE_REF(Widget, track);
    SCENE_REF(Link<RewardPopupController>, rewardPopup);
    SCENE_SETTING(float, fillDuration) = 0.5f;
    SCENE_VALUE(int, maxStars, SetMaxStars);

    void Refresh();

private:
    void RefreshSlots();
    Task<> ClaimAsync(Ref<StarMilestoneSlot> slot, StarMilestone milestone);

    std::vector<StarMilestoneSlot*> milestoneSlots;
};

} // namespace tessivar
