/*
 * Describes a stage before it is played and reports whether the player starts it or leaves. `Show`
 * finds the stage and sets `stageId` and `earnedStars`, then `Describe` and `ShowRewards` write
 * the texts. That order counts, because `ShowRewards` reads `earnedStars`. `Play` later takes the
 * id from `stageId`, so the popup needs no other record of what it shows.
 */
#include "meta/campaign/StagePopup.h"

#include "backend/progress/CampaignManager.h"
#include "content/text/Loc.h"
#include "meta/campaign/CampaignTexts.h"
#include "net/state/BattleSettings.h"
#include "platform/runtime/Log.h"

namespace tessivar {
namespace {

constexpr Color ClearedColor{0.5f, 0.5f, 0.5f};
constexpr Color FirstClearColor{1, 235 / 255.f, 4 / 255.f};

// The five spaces leave room for the picture of a star.
std::string StarLine(int stars, int turns) {
    // Two stars within 8 turns give "2     ≤ 8 Turns" when the word has no translation.
    return Format("{0}     ≤ {1} {2}", stars, turns, Loc::GetOr("campaign.turns", "Turns"));
}

std::string BaseHitPoints(int ofStage) {
    // A stage overrides the base's hit points only with a positive number: 25 gives "25", while 0
    // falls back to the default in `BattleSettings`.
    return std::to_string(ofStage > 0 ? ofStage : BattleSettings().startingBaseHP);
}

} // namespace

void StagePopup::Awake() {
    playButton.OnClick(*this, &StagePopup::Play);
    closeButton.OnClick(*this, &StagePopup::Close);
    dimBackground.OnClick(*this, &StagePopup::Close);
}

void StagePopup::Show(std::string_view id) {
    const auto* campaign = CampaignManager::Find();
    const auto* stage = campaign ? campaign->GetStageConfig(id) : nullptr;
    // An unknown stage leaves the popup as it was, with its former texts and visibility.
    if (!stage) return Log::Warning("[StagePopup] Stage not found: {0}", id);
    SetStageId(ToQt(id));
    SetEarnedStars(campaign->GetStageStars(id));
    Describe(*stage);
    ShowRewards(*stage);
    SetActive(true);
}

void StagePopup::Describe(const CampaignStage& stage) {
    stageTitleText.SetText(Loc::GetOr(stage.titleKey, FormatStageTitle(stage.stageId)));
    descriptionText.SetText(Loc::GetOr(stage.descriptionKey, ""));
    // An opponent without a translated name is called by its level with one decimal, so 3 reads
    // "AI Lv.3.0".
    enemyNameText.SetText(Loc::GetOr(stage.aiDisplayNameKey, Format("AI Lv.{0:F1}", stage.aiSkillLevel)));
    difficultyText.SetText(DifficultyText(stage.aiSkillLevel));
    playerBaseText.SetText(BaseHitPoints(stage.playerBaseHp));
    enemyBaseText.SetText(BaseHitPoints(stage.aiBaseHp));
    star1Text.SetText(StarLine(1, stage.oneStarTurns));
    star2Text.SetText(StarLine(2, stage.twoStarTurns));
    star3Text.SetText(StarLine(3, stage.threeStarTurns));
}

void StagePopup::ShowRewards(const CampaignStage& stage) {
    // No stars means not yet cleared. This one test picks the status, its colour, the form of the
    // rewards and the button's label, which keeps them in agreement.
    const bool isFirstClear = earnedStars == 0;
    rewardStatusText.SetText(isFirstClear ? Loc::GetOr("campaign.first_clear_reward", "First Clear Reward")
                                          : Loc::GetOr("campaign.already_cleared", "Already Cleared"));
    rewardStatusText.SetColor(isFirstClear ? FirstClearColor : ClearedColor);
    rewardsText.SetText(FormatRewards(stage.rewards, isFirstClear));
    playButton.SetText(isFirstClear ? Loc::GetOr("campaign.challenge", "Challenge")
                                    : Loc::GetOr("campaign.retry", "Retry"));
}

void StagePopup::Play() {
    const std::string id = FromQt(stageId);
    Log::Info("[StagePopup] Play: {0}", id);
    // Listeners run while the popup is still active; it hides once they return. `Close` keeps the
    // same order.
    OnPlayClicked(id);
    Hide();
}

void StagePopup::Close() {
    OnCloseClicked();
    Hide();
}

} // namespace tessivar
