#pragma once

#include "meta/rewards/RewardSlots.h"

namespace tessivar {

class RewardPopupController;

// A row of small buttons that previews rewards. A tap on one opens the popup's view of it.
class RewardPreviewGroup : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_TEMPLATE(RewardItemSlot, buttonTemplate);
    SCENE_REF(Widget, container);
    SCENE_REF(Link<RewardPopupController>, rewardPopup);
    // 0 or less is no limit.
    SCENE_SETTING(int, maxButtons) = 4;
    SCENE_SETTING(bool, hideWhenEmpty) = true;

    void SetRewards(std::vector<RewardEntry> rewards);
    void Clear();
    void SetRewardPopup(RewardPopupController* popup);

    const std::vector<RewardEntry>& CurrentRewards() const { return currentRewards; }
    bool HasRewards() const { return !currentRewards.empty(); }

private:
    void Awake() override;

    RewardSlots buttons;
    std::vector<RewardEntry> currentRewards;
};

} // namespace tessivar
