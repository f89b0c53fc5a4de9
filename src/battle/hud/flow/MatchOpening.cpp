#include "battle/hud/flow/MatchOpening.h"

#include "battle/hud/LocalBattle.h"
#include "battle/hud/flow/MulliganScreen.h"
#include "battle/hud/hand/HandPresenter.h"
#include "battle/tutorial/TutorialManager.h"
#include "battle/views/input/BattleStateManager.h"
#include "battle/views/status/CoinFlipEffect.h"
#include "net/BattleNetGameManager.h"
#include "net/MatchContext.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Log.h"

namespace tessivar {
namespace {

constexpr double ManagerWaitSeconds = 10;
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

bool HasManager() {
    return BattleNetGameManager::Find() != nullptr;
}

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

bool IsFirstSideKnown() {
    return IsSpawned() && LocalBattle::Manager()->FirstPlayerSide() >= 0;
}

bool IsOwnSideKnown() {
    return LocalBattle::Input().IsSideConfirmed();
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
    HideAllStartImages();
    if (auto* coin = coinFlipEffect.Get()) coin->Stop();
    mulligan->HideMulliganUI();
}

Routine MatchOpening::OpenCo() {
    bool loaded = false;
    co_await LoadCo(loaded);
    HideLoadingUI();
    if (!loaded) co_return;

    if (const auto* gm = LocalBattle::Manager())
        Log::Info("[HUD] DelayedRefresh: Phase={0}, FirstPlayerSide={1}, mySide={2}", gm->CurrentPhase(),
                  gm->FirstPlayerSide(), LocalBattle::Input().MySide());
    if (!HasBegun()) Log::Info("[HUD] Phase is Loading, waiting for Setup/Mulligan...");
    co_await WaitForGameStartPhase();
    if (MatchContext::IsTutorial())
        Log::Info("[HUD] Tutorial: skipping coin flip & mulligan UI");
    else if (IsMulliganOver())
        Log::Info("[HUD] Already in Playing phase during wait");
    else
        co_await LocalGameStartSequence();
    co_await WaitUntil(LocalBattle::IsPlaying);
    hands->RevealHand();
    OnPlayStarted();
    if (MatchContext::IsTutorial()) steps.StartRoutine(DelayedTutorialStart());
    co_await EnsureHandSyncOnPlayingPhase();
}

Routine MatchOpening::LoadCo(bool& loaded) {
    loadingPanel.SetActive(true);
    // The battle's object comes first, and may then take as long again to be spawned.
    co_await AdvanceBarUntil(HasManager, 0, ManagerWaitSeconds);
    if (!HasManager()) {
        Log::Error("[HUD] GM not found after timeout!");
        co_await Seconds(FailureHoldSeconds);
        co_return;
    }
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
    Log::Info("[HUD] WaitForGameStartPhase started");
    co_await WaitUntil(HasBegun, PhaseWaitSeconds);
    if (!HasBegun())
        Log::Warning("[HUD] WaitForGameStartPhase timeout! CurrentPhase={0}", LocalBattle::Phase());
    co_await WaitUntil(HasBegun);
}

Routine MatchOpening::LocalGameStartSequence() {
    Log::Info("[HUD] LocalGameStartSequence started");
    // Each gets its own time: a slow link may bring the first side only late, and the own side after it.
    co_await WaitUntil(IsFirstSideKnown, SideWaitSeconds);
    co_await WaitUntil(IsOwnSideKnown, SideWaitSeconds);
    if (!IsSpawned()) co_return;
    if (!IsOwnSideKnown()) Log::Warning("[HUD] MySide not confirmed in time, using fallback");
    LocalBattle::RequestHandIfClient();
    if (LocalBattle::IsClient()) Log::Info("[HUD] Pre-coinflip: requested hand sync from host");
    if (!IsFirstSideKnown()) Log::Warning("[HUD] FirstPlayerSide not synced, using fallback");

    // An unconfirmed side shows the player as second.
    const int mySide = LocalBattle::Input().MySide();
    const int firstSide = std::max(LocalBattle::Manager()->FirstPlayerSide(), 0);
    Log::Info("[HUD] Coin flip: mySide={0}, firstSide={1}, isFirst={2}", mySide, firstSide,
              firstSide == mySide);
    co_await ShowCoinFlip(firstSide == mySide);

    // The battle would drop a choice that came before its mulligan began.
    co_await WaitUntil(IsPastSetup);
    if (IsMulliganOver()) co_return;
    Log::Info("[HUD] Starting Mulligan UI");
    FollowMulligan();
    co_await WaitUntil(IsMulliganOver);
    co_await EndMulliganCo();
    Log::Info("[HUD] LocalGameStartSequence completed");
}

Routine MatchOpening::ShowCoinFlip(bool isFirst) {
    if (auto* coin = coinFlipEffect.Get()) {
        if (!coin->IsActiveSelf()) {
            Log::Info("[HUD] CoinFlipEffect was inactive, activating...");
            coin->SetActive(true);
        }
        co_await NextFrame();
        const double started = Time::Now();
        if (auto* still = coinFlipEffect.Get()) still->PlayCoinFlip(isFirst);
        co_await NextFrame();
        const auto hasLanded = [this] { return !coinFlipEffect.Get() || !coinFlipEffect->IsPlaying(); };
        co_await WaitUntil(hasLanded, CoinWaitSeconds);
        Log::Info("[HUD] Coin flip completed in {0:F2}s", Time::Now() - started);
    } else if (coinFlipFirstImage || coinFlipSecondImage) {
        Log::Info("[HUD] Using legacy coin flip");
        co_await CoinFlipCo_Legacy(isFirst);
    } else {
        Log::Warning("[HUD] No coin flip effect assigned!");
    }
}

// The result as a still picture, for a scene that has no coin to toss.
Routine MatchOpening::CoinFlipCo_Legacy(bool isFirst) {
    Log::Info("[HUD] CoinFlip legacy animation: isFirst={0}", isFirst);
    coinFlipFirstImage.SetActive(false);
    coinFlipSecondImage.SetActive(false);
    const Widget& result = isFirst ? coinFlipFirstImage : coinFlipSecondImage;
    if (!result)
        Log::Warning(isFirst ? "[HUD] coinFlipFirstImage is null!" : "[HUD] coinFlipSecondImage is null!");
    result.SetActive(true);
    co_await Seconds(coinFlipDisplayDuration);
    HideAllStartImages();
}

void MatchOpening::HideAllStartImages() {
    coinFlipFirstImage.SetActive(false);
    coinFlipSecondImage.SetActive(false);
    HideLoadingUI();
}

void MatchOpening::FollowMulligan() {
    auto& gm = *LocalBattle::Manager();
    auto& input = LocalBattle::Input();
    mulligan->ShowMulliganUI(gm.State().mulliganDone[input.MySide()]);
    gm.OnMulliganComplete.Subscribe(steps, [this](int side) {
        Log::Info("[HUD] Mulligan complete for side {0}", side);
        if (side == LocalBattle::Input().MySide()) mulligan->Complete();
    });
    input.OnHandChanged.Subscribe(steps, [this] {
        hasHandChanged = true;
        mulligan->RefreshMulliganCardsFromHand();
    });
}

// A client shows its hand only once it has been sent again, so that no replaced card flies in.
Routine MatchOpening::EndMulliganCo() {
    Log::Info("[HUD] Mulligan all done!");
    mulligan->HideMulliganUI();
    hasHandChanged = !LocalBattle::IsClient();
    if (!hasHandChanged) Log::Info("[HUD] Client: waiting for hand sync before reveal...");
    LocalBattle::RequestHandIfClient();
    const auto isHandFresh = [this] { return hasHandChanged; };
    co_await WaitUntil(isHandFresh, RevealWaitSeconds);
    if (!hasHandChanged) Log::Warning("[HUD] Hand reveal timeout ({0}s), forcing reveal", RevealWaitSeconds);
    hands->RevealHand();
    Log::Info("[HUD] Mulligan done - RevealAllCards: {0} cards (synced)", LocalBattle::Input().HandCount());
}

Routine MatchOpening::EnsureHandSyncOnPlayingPhase() {
    co_await Seconds(0.1);
    if (IsHandEmpty()) co_await RequestMissingHandCo();
    Log::Info("[HUD] EnsureHandSync complete. HandCount={0}", LocalBattle::Input().HandCount());
}

Routine MatchOpening::RequestMissingHandCo() {
    Log::Warning("[HUD] Hand is empty on Playing phase! Requesting hand sync...");
    LocalBattle::RequestHandIfClient();
    co_await Seconds(0.3);
    if (!IsHandEmpty()) co_return;
    Log::Warning("[HUD] Hand still empty! Retrying...");
    co_await Seconds(0.5);
    LocalBattle::RequestHandIfClient();
    co_await Seconds(0.3);
}

Routine MatchOpening::DelayedTutorialStart() {
    const Ref<TutorialManager> tutorial = TutorialManager::Find();
    if (!tutorial) {
        Log::Warning("[HUD] TutorialManager not found in scene!");
        co_return;
    }
    tutorial->Initialize(LocalBattle::Manager());
    co_await Seconds(TutorialDelaySeconds);
    if (!tutorial) co_return;
    tutorial->StartTutorial();
    Log::Info("[HUD] Tutorial started");
}

} // namespace tessivar
