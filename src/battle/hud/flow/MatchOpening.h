#pragma once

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

    void Begin();
    // For a match that ends before its first turn.
    void Abort();

private:
    void OnDestroy() override { steps.Release(); }

    void HideLoadingUI() { loadingPanel.SetActive(false); }
    Routine OpenCo();
    Routine WaitForGameStartPhase();
    Routine LoadCo(bool& loaded);
    Routine AdvanceBarUntil(bool (*condition)(), float from, double limit);
    Routine LocalGameStartSequence();
    Routine ShowCoinFlip(bool isFirst);
    Routine CoinFlipCo_Legacy(bool isFirst);
    void HideAllStartImages();
    Routine EndMulliganCo();
    Routine EnsureHandSyncOnPlayingPhase();
    Routine RequestMissingHandCo();
    Routine DelayedTutorialStart();
    void FollowMulligan();

    Owner steps;
    bool hasHandChanged = false;
};

} // namespace tessivar
