#pragma once

#include "platform/runtime/Event.h"
#include "ui/scene/SceneComponent.h"

namespace tessivar {

struct AchievementStatus;
class RewardPopupController;
class RewardPreviewGroup;

// One achievement in the list: what it asks, how far the player is, and what it pays.
class AchievementItemUI : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Label, titleText);
    SCENE_REF(Label, descText);
    SCENE_REF(ProgressBar, progressBar);
    SCENE_REF(Label, progressText);
    SCENE_REF(Button, claimButton);
    SCENE_REF(Link<RewardPreviewGroup>, rewardPreview);
    SCENE_VALUE(QString, achievementId, SetAchievementId);
    SCENE_VALUE(QString, conditionName, SetConditionName);
    SCENE_VALUE(bool, claimable, SetClaimable);
    SCENE_VALUE(bool, claimed, SetClaimed);

    void Setup(const AchievementStatus& status);
    void InjectRewardPopup(RewardPopupController* popup);
    std::string AchievementId() const { return FromQt(achievementId); }

    Event<const std::string& /*achievement id*/> OnClaimClicked;

private:
    void Awake() override;
    void ShowProgress(const AchievementStatus& status);
};

} // namespace tessivar
