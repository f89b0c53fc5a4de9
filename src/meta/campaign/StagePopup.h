/*
 * Presents one stage and offers two ways out, `OnPlayClicked` with the stage's id and
 * `OnCloseClicked`. `Show` is the way in, and the private methods run from it or from the buttons.
 * `Hide` raises neither event.
 */
#pragma once

#include "platform/runtime/Event.h"
#include "ui/scene/SceneComponent.h"

namespace tessivar {

// Used here only by reference, so the campaign's headers stay out of this one.
struct CampaignStage;

// Describes a stage before it is played: the opponent, the turn limits of its stars, and its rewards.
class StagePopup : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Label, stageTitleText);
    SCENE_REF(Label, descriptionText);
    SCENE_REF(Label, enemyNameText);
    SCENE_REF(Label, difficultyText);
    SCENE_REF(Label, playerBaseText);
    SCENE_REF(Label, enemyBaseText);
    SCENE_REF(Label, star1Text);
    SCENE_REF(Label, star2Text);
    SCENE_REF(Label, star3Text);
    SCENE_REF(Label, rewardsText);
    SCENE_REF(Label, rewardStatusText);
    SCENE_REF(Button, playButton);
    SCENE_REF(Button, closeButton);
    SCENE_REF(Button, dimBackground);
    SCENE_VALUE(QString, stageId, SetStageId);
    // Zero marks a stage not yet cleared and selects the texts for a first clear.
    SCENE_VALUE(int, earnedStars, SetEarnedStars);

    void Show(std::string_view id);
    void Hide() { SetActive(false); }

    Event<const std::string& /*stage id*/> OnPlayClicked;
    // Raised by `closeButton` and by a press on `dimBackground` alike.
    Event<> OnCloseClicked;

private:
    void Awake() override;
    void Describe(const CampaignStage& stage);
    void ShowRewards(const CampaignStage& stage);
    void Play();
    void Close();
};

} // namespace tessivar
