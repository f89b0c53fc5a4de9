#pragma once

#include "net/state/GamePhase.h"
#include "platform/runtime/Event.h"
#include "ui/scene/SceneComponent.h"
#include "ui/scene/SceneProperties.h"
#include "ui/widgets/Widgets.h"

namespace tessivar {

class CoinFlipEffect;
class HandPresenter;
class MulliganScreen;

// Carries the player from the loading screen through the coin flip and the mulligan into play. The battle
// does not wait for the screen, so each step is skipped when the battle is already past it.
class MatchOpening : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Widget, loadingPanel);
    SCENE_REF(ProgressBar, loadingBar);
    SCENE_REF(Label, loadingStatusText);
    SCENE_REF(Link<CoinFlipEffect>, coinFlipEffect);
    // Still pictures of the result, for a scene without a coin.
    SCENE_REF(Widget, coinFlipFirstImage);
    SCENE_REF(Widget, coinFlipSecondImage);
    SCENE_SETTING(float, coinFlipDisplayDuration) = 1.8f;
    SCENE_REF(Link<MulliganScreen>, mulligan);
    SCENE_REF(Link<HandPresenter>, hands);

    // The battle is spawned, and the loading screen still covers it.
    Event<> OnBattleReady;
    // Once, whichever way led there.
    Event<> OnPlayStarted;
    // The screen is to be drawn anew from the battle: at its setup, and while the hand is awaited.
    Event<> OnRefreshWanted;

    void Begin();
    // For a match that ends before its first turn.
    void Abort();

    void ShowLoadingUI(const std::string& status, float progress);
    // The bar runs from 0 to 1.
    void UpdateLoadingUI(const std::string& status, float progress);
    void HideLoadingUI() { loadingPanel.SetActive(false); }
    void HideLoadingImages() { HideLoadingUI(); }
    // The loading screen and both still pictures of the toss.
    void HideAllStartImages();
    // Nothing hides the coin early: the start waits for it to land.
    void ForceHideCoinFlip();

private:
    void OnDestroy() override { steps.Release(); }

    Routine DelayedRefreshCo();
    Routine WaitForGameStartPhase();
    // How the loading screen ended: with the battle there, without it in time, or with the battle gone.
    enum class Loading : std::uint8_t { Done, TimedOut, Ended };
    Routine LoadCo(Loading& outcome);
    void LeaveMissingBattle();
    Routine AdvanceBarUntil(bool (*condition)(), float from, double limit);
    void LogInputState() const;
    Routine LocalGameStartSequence();
    Routine ShowCoinFlip(bool isFirst);
    bool IsCoinPlaying() const;
    Routine WaitForCoinThenStartPlaying();
    Routine CoinFlipCo_Legacy(bool isFirst);
    void SubscribeToPhases();
    void OnGM_PhaseChanged(GamePhase phase);
    void OnGM_CoinFlipResult(int firstPlayerSide);
    void OnGM_MulliganStart();
    void OnGM_MulliganComplete(int side);
    void OnGM_MulliganAllDone();
    Routine HandRevealTimeoutCo(double timeout);
    void DoHandRevealAfterSync();
    Routine EnsureHandSyncOnPlayingPhase();
    Routine RequestMissingHandCo();
    Routine DelayedTutorialStart();
    void FollowMulligan();

    Owner steps;
    // From the start of the toss until play begins.
    bool localSequenceStarted = false;
    // The mulligan is over, and a client waits for its hand to be sent again before it shows it.
    bool pendingHandReveal = false;
};

} // namespace tessivar
