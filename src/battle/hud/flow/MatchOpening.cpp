#include "battle/hud/flow/MatchOpening.h"

#include "battle/hud/LocalBattle.h"
#include "battle/hud/flow/MulliganScreen.h"
#include "battle/hud/hand/HandPresenter.h"
#include "battle/views/input/BattleStateManager.h"
#include "battle/views/status/CoinFlipEffect.h"
#include "net/BattleNetGameManager.h"
#include "net/MatchContext.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Log.h"
#include "tutorial/TutorialManager.h"

namespace tessivar {
namespace {

constexpr double SpawnWaitSeconds = 10;
constexpr double PlayersWaitSeconds = 5;
constexpr double FailureHoldSeconds = 2;
constexpr double FullBarSeconds = 0.3;
constexpr float BarShareOfStep = 0.3f;
constexpr double PhaseWaitSeconds = 10;
constexpr double SideWaitSeconds = 3;
constexpr double CoinWaitSeconds = 5;
constexpr double RevealWaitSeconds = 2;
constexpr double TutorialDelaySeconds = 0.15;

bool IsSpawned() {
    return LocalBattle::Manager() != nullptr;
}

bool AreBothSeated() {
    const auto* gm = LocalBattle::Manager();
    return gm && !gm->Player0().IsNone() && !gm->Player1().IsNone();
}

bool HasBegun() {
    return LocalBattle::Phase() != GamePhase::Loading;
}

bool AreSidesKnown() {
    return IsSpawned() && LocalBattle::Manager()->FirstPlayerSide() >= 0 &&
           LocalBattle::Input().IsSideConfirmed();
}

bool IsPastSetup() {
    return LocalBattle::Phase() >= GamePhase::Mulligan;
}

bool IsMulliganOver() {
    const auto* gm = LocalBattle::Manager();
    return gm && (gm->CurrentPhase() >= GamePhase::Playing || (gm->Mulligan0Done() && gm->Mulligan1Done()));
}

bool IsHandEmpty() {
    return LocalBattle::Input().HandCount() == 0;
}

} // namespace

void MatchOpening::Begin() {
    steps.StartRoutine(OpenCo());
}

void MatchOpening::Abort() {
    steps.Release();
    HideLoadingUI();
    coinFlipEffect->Stop();
    mulligan->HideMulliganUI();
}

Routine MatchOpening::OpenCo() {
    bool loaded = false;
    co_await LoadCo(loaded);
    HideLoadingUI();
    if (!loaded) co_return;

    co_await WaitForGameStartPhase();
    if (!MatchContext::IsTutorial() && !IsMulliganOver()) co_await LocalGameStartSequence();
    co_await WaitUntil(LocalBattle::IsPlaying);
    hands->RevealHand();
    OnPlayStarted();
    if (MatchContext::IsTutorial()) steps.StartRoutine(DelayedTutorialStart());
    co_await EnsureHandSyncOnPlayingPhase();
}

Routine MatchOpening::LoadCo(bool& loaded) {
    loadingPanel.SetActive(true);
    co_await AdvanceBarUntil(IsSpawned, 0.3f, SpawnWaitSeconds);
    if (!IsSpawned()) {
        Log::Error("[HUD] GM not spawned after timeout!");
        co_await Seconds(FailureHoldSeconds);
        co_return;
    }
    co_await AdvanceBarUntil(AreBothSeated, 0.6f, PlayersWaitSeconds);
    if (!IsSpawned()) co_return;
    OnBattleReady();
    co_await Tween(loadingBar.Fill(), 1, FullBarSeconds);
    loaded = true;
}

Routine MatchOpening::AdvanceBarUntil(bool (*condition)(), float from, double limit) {
    loadingBar.SetFill(from);
    for (double elapsed = 0; elapsed < limit && !condition(); elapsed += Time::Delta()) {
        loadingBar.SetFill(from + BarShareOfStep * static_cast<float>(elapsed / limit));
        co_await NextFrame();
    }
}

Routine MatchOpening::WaitForGameStartPhase() {
    co_await WaitUntil(HasBegun, PhaseWaitSeconds);
    if (!HasBegun())
        Log::Warning("[HUD] WaitForGameStartPhase timeout! CurrentPhase={0}", LocalBattle::Phase());
    co_await WaitUntil(HasBegun);
}

Routine MatchOpening::LocalGameStartSequence() {
    co_await WaitUntil(AreSidesKnown, SideWaitSeconds);
    if (!IsSpawned()) co_return;
    if (!AreSidesKnown()) Log::Warning("[HUD] MySide not confirmed in time, using fallback");
    LocalBattle::RequestHandIfClient();

    const int firstSide = std::max(LocalBattle::Manager()->FirstPlayerSide(), 0);
    coinFlipEffect->PlayCoinFlip(firstSide == LocalBattle::Input().MySide());
    const auto hasLanded = [this] { return !coinFlipEffect->IsPlaying(); };
    co_await WaitUntil(hasLanded, CoinWaitSeconds);

    // The battle would drop a choice that came before its mulligan began.
    co_await WaitUntil(IsPastSetup);
    if (IsMulliganOver()) co_return;
    FollowMulligan();
    co_await WaitUntil(IsMulliganOver);
    co_await EndMulliganCo();
}

void MatchOpening::FollowMulligan() {
    auto& gm = *LocalBattle::Manager();
    auto& input = LocalBattle::Input();
    mulligan->ShowMulliganUI(gm.State().mulliganDone[input.MySide()]);
    gm.OnMulliganComplete.Subscribe(steps, [this](int side) {
        if (side == LocalBattle::Input().MySide()) mulligan->Complete();
    });
    input.OnHandChanged.Subscribe(steps, [this] {
        hasHandChanged = true;
        mulligan->RefreshMulliganCardsFromHand();
    });
}

// A client shows its hand only once it has been sent again, so that no replaced card flies in.
Routine MatchOpening::EndMulliganCo() {
    mulligan->HideMulliganUI();
    hasHandChanged = !LocalBattle::IsClient();
    LocalBattle::RequestHandIfClient();
    const auto isHandFresh = [this] { return hasHandChanged; };
    co_await WaitUntil(isHandFresh, RevealWaitSeconds);
    if (!hasHandChanged) Log::Warning("[HUD] Hand reveal timeout ({0}s), forcing reveal", RevealWaitSeconds);
    hands->RevealHand();
}

Routine MatchOpening::EnsureHandSyncOnPlayingPhase() {
    co_await Seconds(0.1);
    if (!IsHandEmpty()) co_return;
    Log::Warning("[HUD] Hand is empty on Playing phase! Requesting hand sync...");
    LocalBattle::RequestHandIfClient();
    co_await Seconds(0.3);
    if (!IsHandEmpty()) co_return;
    Log::Warning("[HUD] Hand still empty! Retrying...");
    co_await Seconds(0.5);
    LocalBattle::RequestHandIfClient();
}

Routine MatchOpening::DelayedTutorialStart() {
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    if (!tutorial) {
        Log::Warning("[HUD] TutorialManager not found in scene!");
        co_return;
    }
    tutorial->Initialize(LocalBattle::Manager());
    co_await Seconds(TutorialDelaySeconds);
    if (tutorial) tutorial->StartTutorial();
}

} // namespace tessivar
