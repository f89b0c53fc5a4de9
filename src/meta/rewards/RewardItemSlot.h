#pragma once

#include "meta/rewards/RewardItemInfo.h"
#include "platform/runtime/Event.h"
#include "ui/scene/SceneComponent.h"

namespace tessivar {

// One tappable reward: a cell of the popup's grid, or a button of a preview row.
class RewardItemSlot : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Picture, iconImage);
    SCENE_REF(Label, amountText);
    SCENE_REF(Button, slotButton);
    // Smaller amounts are not written.
    SCENE_SETTING(int, leastAmountShown) = 0;

    void Setup(RewardItemInfo shown);
    void Setup(RewardType type, int amount);
    const RewardItemInfo& Info() const { return info; }

    Event<const RewardItemInfo&> OnClicked;

private:
    void Awake() override;

    RewardItemInfo info;
};

} // namespace tessivar
