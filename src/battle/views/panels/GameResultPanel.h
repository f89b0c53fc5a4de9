#pragma once

#include <optional>

#include "content/text/Loc.h"
#include "platform/runtime/Event.h"
#include "ui/scene/SceneComponent.h"

namespace tessivar {

struct StageResult;

// The end of a match or of a campaign stage. Show it after the result was recorded, because it reads the
// new rating from the profile. It starts hidden, and no button hides it. GameResult.qml draws it.
class GameResultPanel : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Widget, panelRect);
    SCENE_REF(Label, resultTitleText);
    SCENE_REF(Label, resultSubtitleText);
    SCENE_REF(Picture, resultIcon);
    SCENE_REF(Label, ratingChangeText);
    SCENE_REF(Label, ratingValueText);
    SCENE_REF(Label, rankNameText);
    SCENE_REF(Label, recordText);
    SCENE_REF(Widget, rewardsContainer);
    SCENE_REF(Label, goldRewardText);
    SCENE_REF(Label, expRewardText);
    SCENE_REF(Button, confirmButton);
    SCENE_REF(Button, retryButton);
    SCENE_REF(Button, nextStageButton);
    SCENE_REF(Button, campaignMapButton);
    SCENE_REF(Widget, campaignStarsContainer);
    SCENE_LIST(Picture, starImages);
    SCENE_REF(Label, campaignRewardsText);
    SCENE_REF(Label, campaignHintText);
    SCENE_REF(Label, countdownText);

    SCENE_SETTING(QColor, ratingUpColor) = QColor::fromRgbF(0.2f, 0.8f, 0.2f);
    SCENE_SETTING(QColor, ratingDownColor) = QColor::fromRgbF(0.8f, 0.2f, 0.2f);
    SCENE_SETTING(bool, animateRatingCountUp) = true;
    SCENE_SETTING(float, ratingCountUpDuration) = 1;
    SCENE_SETTING(float, ratingCountUpDelay) = 0.8f;
    SCENE_SETTING(float, autoReturnSeconds) = 10;
    SCENE_SETTING(float, fadeInDuration) = 0.3f;
    SCENE_SETTING(float, scaleInDuration) = 0.4f;
    SCENE_SETTING(float, delayBeforeShow) = 0.5f;

    SCENE_VALUE(bool, victory, SetVictory);
    // The scene shows the parts of one mode only.
    SCENE_VALUE(bool, campaignMode, SetCampaignMode);
    // The rating, rank, record and season line, which a match without a result does not show.
    SCENE_VALUE(bool, standingShown, SetStandingShown);
    // Not while it comes or goes.
    SCENE_VALUE(bool, acceptsTaps, SetAcceptsTaps);

    // Also when the countdown runs out.
    Event<> OnConfirmClicked;
    Event<> OnRetryClicked;
    Event<> OnNextStageClicked;
    Event<> OnCampaignMapClicked;

    // An override of 0 means no countdown, and a negative one `autoReturnSeconds`. Ignored while showing.
    void Show(bool isVictory, int goldReward, int expReward, int ratingChange, float autoReturnOverride = -1,
              bool isDisconnectWin = false);
    // `result` may be null and the name empty. Ignored while showing.
    void ShowCampaign(bool isVictory, const StageResult* result, std::string_view stageDisplayName);
    // A match that this peer's own link, or the server, broke off: it has no winner and changed nothing.
    void ShowConnectionLost();
    void Hide();
    bool IsShowing() const { return isShowing; }
    // The text of the key in the chosen language, or the fallback where there is none.
    static std::string LocFallback(std::string_view key, std::string_view fallback) {
        return Loc::GetOr(key, fallback);
    }

private:
    void Awake() override;
    void Update() override;

    void Open(bool isVictory, bool campaign, bool announcesOutcome);
    void ShowRewards(int gold, int experience);
    void ShowStanding(int ratingChange);
    void ShowStars(const StageResult* clear);
    void PlayShowAnimation(int ratingChange);
    void AnimateRating(int ratingChange);
    void ShowNewRank(int oldRating, int newRating);
    void ShowChangeLabel();
    void StartCountdown(float seconds);
    void ShowCountdown();
    void Confirm();

    bool isShowing = false;
    std::optional<float> countdownRemaining;
    Color rankNameColor;
    Sequence motion;
    Tween ratingTween;
};

} // namespace tessivar
