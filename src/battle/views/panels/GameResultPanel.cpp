/*
 * Fills the end screen and runs its animations and countdown. Each way of showing it goes through
 * Open for the common parts, sets its own texts, and then starts PlayShowAnimation and
 * StartCountdown. When the entrance ends, taps are accepted and a rating change is counted up,
 * followed by the rank effects and the change label. A countdown that runs out takes the same path
 * as the confirm button. Hide fades the panel out, and only at the end of that fade can another
 * result be shown.
 */
#include "battle/views/panels/GameResultPanel.h"

#include "backend/player/UserDataManager.h"
#include "backend/progress/StageResult.h"
#include "battle/views/status/Emphasis.h"
#include "content/audio/AudioManager.h"
#include "content/text/Loc.h"
#include "platform/runtime/Log.h"

namespace tessivar {
namespace {

constexpr float TopmostOrder = 100;
constexpr float MusicFadeSeconds = 0.5f;
// By RewardType.
constexpr std::string_view RewardSymbols[] = {"🪙", "✨", "💎", "📦", "🃏"};

// The name of the tier's enumerator is part of the sprite path, so renaming one also changes which
// picture is looked up.
std::string TierIcon(int rating) {
    return "Ranks/" + EnumName(EloRatingSystem::GetDetailedRank(rating).tier);
}

// Callers pass an empty text for a part that does not apply, and the label is then hidden instead
// of leaving a blank line.
void ShowUnlessEmpty(const Label& label, std::string_view text) {
    label.SetText(text);
    label.SetActive(!text.empty());
}

// Without games there is no rate to give, so a dash takes its place. Otherwise the rate has one
// decimal, as in 62.5%.
std::string RecordLine(const UserProfileData& profile) {
    const auto rate = profile.totalGames > 0 ? Format("{0:F1}%", profile.WinRate()) : "-";
    return Loc::Format("result.record", profile.wins, profile.losses, rate);
}

std::string RewardLine(const StageResult& clear) {
    if (clear.rewards.empty()) return {};
    auto line = clear.IsNewClear()
                    ? "* " + GameResultPanel::LocFallback("campaign.first_clear_reward", "First Clear Reward")
                    : GameResultPanel::LocFallback("campaign.retry_reward", "Retry Reward");
    for (const auto& reward : clear.rewards) {
        // The cast turns a negative type into a huge unsigned number, so one comparison covers
        // both ends of the table. A type outside it shows its amount without a symbol.
        const auto type = static_cast<std::size_t>(reward.type);
        line += Format("  {0}{1}", type < std::size(RewardSymbols) ? RewardSymbols[type] : "", reward.amount);
    }
    return line;
}

// Any other value gives an empty text, which makes ShowUnlessEmpty hide the hint.
std::string UnlockLine(UnlockType unlocked) {
    if (unlocked == UnlockType::Pvp)
        return GameResultPanel::LocFallback("campaign.unlock_pvp", "PvP Unlocked!");
    return unlocked == UnlockType::Shop
               ? GameResultPanel::LocFallback("campaign.unlock_shop", "Shop Unlocked!")
               : "";
}

} // namespace

void GameResultPanel::Awake() {
    confirmButton.OnClick(*this, &GameResultPanel::Confirm);
    // These three raise their event and do nothing else, while Confirm also stops the countdown.
    retryButton.OnClick(*this, [this] { OnRetryClicked(); });
    nextStageButton.OnClick(*this, [this] { OnNextStageClicked(); });
    campaignMapButton.OnClick(*this, [this] { OnCampaignMapClicked(); });
    // Remembers the colour from the scene, because ShowNewRank tints the label. ShowStanding puts
    // this colour back for the next result.
    rankNameColor = rankNameText.Tint().get();
    SetActive(false);
}

void GameResultPanel::Show(bool isVictory, int goldReward, int expReward, int ratingChange,
                           float autoReturnOverride, bool isDisconnectWin) {
    if (isShowing) return;
    Open(isVictory, false, true);
    resultSubtitleText.SetKey(isDisconnectWin ? "result.disconnect"
                              : isVictory     ? "result.victory_subtitle"
                                              : "result.defeat_subtitle");
    ShowRewards(goldReward, expReward);
    ShowStanding(ratingChange);
    PlayShowAnimation(ratingChange);
    StartCountdown(autoReturnOverride >= 0 ? autoReturnOverride : autoReturnSeconds);
    Log::Info("[GameResultPanel] Show: victory={0}, ratingChange={1}, disconnect={2} | canvasGroup=OK"
              " | panelRect={3} | activeInHierarchy={4}",
              isVictory, ratingChange, isDisconnectWin, panelRect ? "OK" : "NULL", isVisible());
}

void GameResultPanel::ShowCampaign(bool isVictory, const StageResult* result,
                                   std::string_view stageDisplayName) {
    if (isShowing) return;
    Open(isVictory, true, true);
    const auto advice = GameResultPanel::LocFallback("campaign.defeat_hint", "Edit your deck and try again!");
    resultSubtitleText.SetText(!isVictory                 ? advice
                               : stageDisplayName.empty() ? Loc::Get("result.stage_clear")
                                                          : Loc::Format("result.clear", stageDisplayName));

    // After a defeat a result that was passed in is ignored, so the stars, the rewards and the
    // next stage button stay hidden. A victory without a result hides them too.
    const auto* clear = isVictory ? result : nullptr;
    ShowStars(clear);
    ShowUnlessEmpty(campaignRewardsText, clear ? RewardLine(*clear) : "");
    // One label serves two purposes: the advice after a defeat, and the unlocked feature after a
    // victory.
    ShowUnlessEmpty(campaignHintText, !isVictory ? advice : clear ? UnlockLine(clear->unlocked) : "");
    nextStageButton.SetActive(clear && !clear->nextStageId.empty());
    // The 0 here leaves out the rating count, and the 0 below the countdown, so the panel waits
    // for the player.
    PlayShowAnimation(0);
    StartCountdown(0);
    Log::Info("[GameResultPanel] ShowCampaign: victory={0}, stage={1}{2}", isVictory, stageDisplayName,
              result ? Format(" stars={0} newClear={1}", result->stars, result->IsNewClear())
                     : " (no result)");
}

void GameResultPanel::ShowConnectionLost() {
    if (isShowing) return;
    // With no outcome to announce, Open plays no music or sound and shows the emblem. It still
    // sets the title of a defeat, so the title below has to be set after it.
    Open(false, false, false);
    resultTitleText.SetKey("result.connection_lost");
    resultSubtitleText.SetKey("result.connection_lost_subtitle");
    ShowRewards(0, 0);
    PlayShowAnimation(0);
    StartCountdown(autoReturnSeconds);
    Log::Info("[GameResultPanel] ShowConnectionLost");
}

// Sets isShowing at once, which blocks any further result until Hide has finished.
void GameResultPanel::Open(bool isVictory, bool campaign, bool announcesOutcome) {
    isShowing = true;
    SetVictory(isVictory);
    SetCampaignMode(campaign);
    SetStandingShown(announcesOutcome);
    SetActive(true);
    Self().SetOrder(TopmostOrder);

    resultTitleText.SetKey(isVictory ? "result.victory" : "result.defeat");
    if (announcesOutcome) {
        AudioManager::Play(isVictory ? BGMType::Victory : BGMType::Defeat, MusicFadeSeconds);
        AudioManager::Play(isVictory ? SFXType::Victory : SFXType::Defeat);
    }
    const auto* profile = UserDataManager::CurrentProfile();
    // The tier icon needs both an announced outcome and a profile; otherwise the emblem is shown.
    resultIcon.SetSprite(announcesOutcome && profile ? TierIcon(profile->rating) : "UI/Emblem");
}

void GameResultPanel::ShowRewards(int gold, int experience) {
    rewardsContainer.SetActive(gold > 0 || experience > 0);
    ShowUnlessEmpty(goldRewardText, gold > 0 ? Loc::Format("result.gold", gold) : "");
    ShowUnlessEmpty(expRewardText, experience > 0 ? Loc::Format("result.exp", experience) : "");
}

void GameResultPanel::ShowStanding(int ratingChange) {
    ratingChangeText.SetActive(ratingChange != 0);
    // Invisible until ShowChangeLabel fades it in, so that the change is not shown before the
    // count.
    ratingChangeText.SetAlpha(0);
    // A negative number brings its own minus, so only a gain needs a sign: 15 becomes +15 and -12
    // stays -12.
    ratingChangeText.SetText(Format("{0}{1}", ratingChange > 0 ? "+" : "", ratingChange));
    ratingChangeText.SetColor(FromQt(ratingChange > 0 ? ratingUpColor : ratingDownColor));

    const auto* profile = UserDataManager::CurrentProfile();
    // The profile already has the new rating, so the old one is worked out: 1215 after a gain of
    // 15 is first shown as 1200.
    ShowUnlessEmpty(ratingValueText, profile ? std::to_string(profile->rating - ratingChange) : "");
    ShowUnlessEmpty(rankNameText, profile ? profile->CurrentRank().DisplayNameKR() : "");
    ShowUnlessEmpty(recordText, profile ? RecordLine(*profile) : "");
    rankNameText.SetColor(rankNameColor);
}

void GameResultPanel::ShowStars(const StageResult* clear) {
    campaignStarsContainer.SetActive(clear != nullptr);
    // With 2 stars, images 0 and 1 are filled and the others empty. Without a result the loop does
    // not run, as the container is hidden.
    for (int star = 0; clear && star < std::ssize(starImages); ++star)
        starImages[star].SetSprite(star < clear->stars ? "Stars/Filled" : "Stars/Empty");
}

void GameResultPanel::PlayShowAnimation(int ratingChange) {
    Self().SetAlpha(0);
    panelRect.SetScale(0.5f);
    SetAcceptsTaps(false);
    // The fade and the scaling start together after the delay, and the longer one decides when the
    // entrance ends. With the default settings that is 0.5 + 0.4 = 0.9 seconds.
    motion = Sequence(*this)
                 .AppendInterval(delayBeforeShow)
                 .Append(Tween(Self().Alpha(), 1, fadeInDuration))
                 .Join(Tween(panelRect.Scale(), 1, scaleInDuration).SetEase(Ease::OutBack));
    motion.OnComplete(*this, [this, ratingChange] {
        SetAcceptsTaps(true);
        if (ratingChange != 0) AnimateRating(ratingChange);
    });
}

void GameResultPanel::AnimateRating(int ratingChange) {
    const auto* profile = UserDataManager::CurrentProfile();
    if (!profile) return;
    const int target = profile->rating;
    // The same number that ShowStanding put into the label, so the count starts without a jump.
    const int start = target - ratingChange;
    const auto showRating = [this](int rating) { ratingValueText.SetText(std::to_string(rating)); };
    // With the count switched off, the final rating and the change label appear at once, and the
    // rank effects are left out.
    if (!animateRatingCountUp) {
        showRating(target);
        return ShowChangeLabel();
    }
    // Kept in ratingTween so that Hide can stop it; otherwise its completion would start effects
    // on a panel that is leaving.
    ratingTween = Count(*this, start, target, ratingCountUpDuration, showRating)
                      .SetEase(Ease::OutCubic)
                      .SetDelay(ratingCountUpDelay)
                      .OnComplete(*this, [this, start, target] {
                          ShowNewRank(start, target);
                          ShowChangeLabel();
                      });
}

void GameResultPanel::ShowNewRank(int oldRating, int newRating) {
    // Rank and tier are tested separately. A new rank moves and tints the name, green or red by
    // default for up or down, and a new tier moves the icon.
    if (EloRatingSystem::DidRankChange(oldRating, newRating)) {
        PunchScale(rankNameText, 0.3f, 0.4f, 6);
        rankNameText.SetColor(FromQt(newRating > oldRating ? ratingUpColor : ratingDownColor));
    }
    if (EloRatingSystem::DidTierChange(oldRating, newRating)) PunchScale(resultIcon, 0.4f, 0.5f, 4);
}

void GameResultPanel::ShowChangeLabel() {
    Tween(ratingChangeText.Alpha(), 1, 0.3f);
    PunchScale(ratingChangeText, 0.2f, 0.3f, 5);
}

void GameResultPanel::StartCountdown(float seconds) {
    // An empty optional means that no countdown runs, and Update then returns at once.
    countdownRemaining = seconds > 0 ? std::optional(seconds) : std::nullopt;
    countdownText.SetActive(seconds > 0);
    ShowCountdown();
}

void GameResultPanel::ShowCountdown() {
    // The last frame can leave a rest below zero, which is raised to 0. Rounding up shows 9.2
    // seconds as 10, so 0 appears only when the time is up.
    const float seconds = std::max(countdownRemaining.value_or(0), 0.f);
    countdownText.SetText(Loc::Format("result.returning", static_cast<int>(std::ceil(seconds))));
}

void GameResultPanel::Update() {
    if (!countdownRemaining) return;
    *countdownRemaining -= Time::RealDelta();
    ShowCountdown();
    if (*countdownRemaining <= 0) Confirm();
}

void GameResultPanel::Confirm() {
    // Without this, Update would confirm again on every frame after the time ran out.
    countdownRemaining.reset();
    Log::Info("[GameResultPanel] Confirm button clicked");
    OnConfirmClicked();
}

void GameResultPanel::Hide() {
    if (!isShowing) return;
    countdownRemaining.reset();
    ratingTween.Kill();
    // An entrance that is still running would turn the taps back on when it completes.
    motion.Kill();
    SetAcceptsTaps(false);
    motion = Sequence(*this)
                 .Append(Tween(Self().Alpha(), 0, fadeInDuration / 2).SetEase(Ease::InQuad))
                 .Join(Tween(panelRect.Scale(), 0.8f, fadeInDuration / 2).SetEase(Ease::InQuad));
    // isShowing stays true until the fade-out ends, so a result that arrives in between is
    // ignored.
    motion.OnComplete(*this, [this] {
        isShowing = false;
        SetActive(false);
    });
}

} // namespace tessivar
