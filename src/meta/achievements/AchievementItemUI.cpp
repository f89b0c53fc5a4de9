/*
 * Fills one achievement row from a status and reports clicks on its claim button. Setup can be run
 * again on the same row after a claim: it rewrites the texts, rewards and button state, and leaves
 * the bar to ShowProgress.
 */
#include "meta/achievements/AchievementItemUI.h"

#include "backend/progress/AchievementManager.h"
#include "content/text/Loc.h"
#include "meta/rewards/RewardPreviewGroup.h"

namespace tessivar {

void AchievementItemUI::Awake() {
    // The id is read at the click, so a row set up anew reports its current achievement.
    claimButton.OnClick(*this, [this] { OnClaimClicked(AchievementId()); });
}

void AchievementItemUI::InjectRewardPopup(RewardPopupController* popup) {
    if (rewardPreview) rewardPreview->SetRewardPopup(popup);
}

void AchievementItemUI::Setup(const AchievementStatus& status) {
    const AchievementDef& def = *status.def;
    SetAchievementId(ToQt(def.achievementId));
    SetConditionName(ToQt(EnumName(def.condition)));
    titleText.SetText(Loc::GetOr(def.titleKey, def.achievementId));
    descText.SetText(Loc::GetOr(def.descriptionKey, ""));
    ShowProgress(status);
    if (rewardPreview) rewardPreview->SetRewards(def.rewards);
    claimButton.SetActive(status.CanClaim());
    SetClaimable(status.CanClaim());
    SetClaimed(status.isClaimed);
    Self().SetAlpha(status.isClaimed ? 0.6f : 1);
}

void AchievementItemUI::ShowProgress(const AchievementStatus& status) {
    // The target of a fast win is a number of turns, and its progress is the one win.
    const int target = status.def->condition == AchievementCondition::FastWin ? 1 : status.def->targetValue;
    // Capped for display: a progress of 12 towards a target of 10 reads "10 / 10".
    const int progress = std::min(status.currentProgress, target);
    const bool isShown = status.def->IsProgressBased() && !status.isClaimed;
    progressBar.SetActive(isShown);
    progressText.SetActive(isShown);
    // A completed achievement gets a full bar whatever its ratio says.
    progressBar.SetFill(status.isCompleted ? 1 : status.ProgressRatio());
    progressText.SetText(Format("{0} / {1}", progress, target));
}

} // namespace tessivar
