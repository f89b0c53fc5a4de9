#include "battle/hud/flow/MatchOpening.h"

#include "battle/hud/LocalBattle.h"
#include "battle/hud/flow/MatchClosing.h"
#include "battle/hud/flow/MulliganScreen.h"
#include "battle/hud/hand/HandPresenter.h"
#include "battle/tutorial/TutorialManager.h"
#include "battle/views/input/BattleStateManager.h"
#include "battle/views/status/CoinFlipEffect.h"
#include "content/text/Loc.h"
#include "net/BattleNetGameManager.h"
#include "net/MatchContext.h"
#include "net/flow/LostStart.h"
#include "platform/realtime/SessionRunner.h"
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
    steps.StartRoutine(DelayedRefreshCo());
}

void MatchOpening::Abort() {
    steps.Release();
    HideAllStartImages();
    if (auto* coin = coinFlipEffect.Get()) coin->Stop();
    mulligan->HideMulliganUI();
}

void MatchOpening::ShowLoadingUI(const std::string& status, float progress) {
    loadingPanel.SetActive(true);
    UpdateLoadingUI(status, progress);
}

void MatchOpening::UpdateLoadingUI(const std::string& status, float progress) {
    loadingBar.SetFill(progress);
    loadingStatusText.SetText(status);
}

void MatchOpening::ForceHideCoinFlip() {
    Log::Info("[HUD] ForceHideCoinFlip called (DISABLED)");
}

// The loading screen covers the battle until it is spawned and seated; the start then follows the phase.
Routine MatchOpening::DelayedRefreshCo() {
    Loading loading = Loading::Ended;
    co_await LoadCo(loading);
    HideLoadingUI();
    if (loading == Loading::TimedOut) LeaveMissingBattle();
    if (loading != Loading::Done) co_return;

    const auto* gm = LocalBattle::Manager();
    if (!gm) co_return;
    // Not while the loading screen is up: it covers a battle whose start is not shown yet.
    SubscribeToPhases();
    Log::Info("[HUD] DelayedRefresh: Phase={0}, FirstPlayerSide={1}, mySide={2}", gm->CurrentPhase(),
              gm->FirstPlayerSide(), LocalBattle::Input().MySide());
    const bool isLateJoin = gm->CurrentPhase() == GamePhase::Playing;
    // A late joiner's hand is there at once, with no draw.
    if (isLateJoin) {
        Log::Info("[HUD] Late join - game already playing");
        mulligan->HideMulliganUI();
        hands->RevealHand(false);
    }
    LogInputState();
    if (!isLateJoin) {
        if (!HasBegun()) Log::Info("[HUD] Phase is Loading, waiting for Setup/Mulligan...");
        co_await WaitForGameStartPhase();
        if (MatchContext::IsTutorial())
            Log::Info("[HUD] Tutorial: skipping coin flip & mulligan UI");
        else if (IsMulliganOver())
            Log::Info("[HUD] Already in Playing phase during wait");
        else
            co_await LocalGameStartSequence();
    }
    co_await WaitUntil(LocalBattle::IsPlaying);
    if (IsCoinPlaying()) co_await WaitForCoinThenStartPlaying();
    localSequenceStarted = false;
    hands->RevealHand();
    OnPlayStarted();
    if (MatchContext::IsTutorial()) steps.StartRoutine(DelayedTutorialStart());
    co_await EnsureHandSyncOnPlayingPhase();
}

void MatchOpening::LogInputState() const {
    const auto& input = LocalBattle::Input();
    Log::Info("[HUD] DelayedRefresh done: isMyTurn={0}, mode={1}, animLocked={2}, gmSpawned={3}",
              input.IsMyTurn(), input.CurrentMode(), input.IsAnimationLocked(),
              LocalBattle::Manager() != nullptr);
}

Routine MatchOpening::LoadCo(Loading& outcome) {
    const std::string status = Loc::Get("battle.loading");
    ShowLoadingUI(status, 0);
    outcome = Loading::TimedOut;
    // The battle's object comes first, and may then take as long again to be spawned.
    co_await AdvanceBarUntil(HasManager, 0, ManagerWaitSeconds);
    if (!HasManager()) {
        UpdateLoadingUI(status, 0);
        Log::Error("[HUD] GM not found after timeout!");
        co_await Seconds(FailureHoldSeconds);
        co_return;
    }
    co_await AdvanceBarUntil(IsSpawned, 0.3f, SpawnWaitSeconds);
    if (!IsSpawned()) {
        UpdateLoadingUI(status, 0.3f);
        Log::Error("[HUD] GM not spawned after timeout!");
        co_await Seconds(FailureHoldSeconds);
        co_return;
    }
    outcome = Loading::Ended;
    co_await AdvanceBarUntil(AreBothSeated, 0.6f, PlayersWaitSeconds);
    if (!IsSpawned()) co_return;
    UpdateLoadingUI(status, 0.9f);
    OnBattleReady();
    UpdateLoadingUI(status, 1);
    co_await Seconds(FullBarSeconds);
    outcome = Loading::Done;
}

// Nothing can start in a battle that never came, and nothing would end it: the session it was to come
// through is closed, so that no opponent is kept waiting, and the lobby tells the player why they are back.
void MatchOpening::LeaveMissingBattle() {
    LostStart::Note(LostStart::Cause::BattleMissing);
    if (auto* session = SessionRunner::Current()) session->Shutdown(ShutdownReason::Ok);
    MatchClosing::LoadLobby();
}

Routine MatchOpening::AdvanceBarUntil(bool (*condition)(), float from, double limit) {
    loadingBar.SetFill(from);
    for (double elapsed = 0; elapsed < limit && !condition(); elapsed += Time::Delta()) {
        loadingBar.SetFill(from + BarShareOfStep * static_cast<float>(std::min(elapsed / limit, 1.0)));
        co_await NextFrame();
    }
}

// The phases that follow the loading screen hide it; each step of the start itself waits for its phase.
void MatchOpening::SubscribeToPhases() {
    auto& gm = *LocalBattle::Manager();
    gm.OnPhaseChanged.Subscribe(steps, [this](GamePhase phase) { OnGM_PhaseChanged(phase); });
    gm.OnCoinFlipResult.Subscribe(steps,
                                  [this](int firstPlayerSide) { OnGM_CoinFlipResult(firstPlayerSide); });
    gm.OnMulliganStart.Subscribe(steps, [this] { OnGM_MulliganStart(); });
}

void MatchOpening::OnGM_PhaseChanged(GamePhase phase) {
    Log::Info("[HUD] Phase changed: {0}", phase);
    switch (phase) {
    case GamePhase::Mulligan:
        Log::Info("[HUD] Mulligan phase, localSeq={0}", localSequenceStarted);
        HideLoadingImages();
        break;
    case GamePhase::Playing: {
        const bool isCoinPlaying = IsCoinPlaying();
        Log::Info("[HUD] Playing phase started, coinPlaying={0}", isCoinPlaying);
        HideLoadingImages();
        if (isCoinPlaying) Log::Info("[HUD] Coin still playing, waiting for completion...");
        break;
    }
    case GamePhase::Setup:
        HideLoadingImages();
        OnRefreshWanted();
        break;
    case GamePhase::CoinFlip: HideLoadingImages(); break;
    default: break;
    }
}

// The start reads the first side from the replicated state instead.
void MatchOpening::OnGM_CoinFlipResult(int firstPlayerSide) {
    Log::Info("[HUD] CoinFlip result received (ignored): firstPlayerSide={0}", firstPlayerSide);
}

Routine MatchOpening::WaitForGameStartPhase() {
    Log::Info("[HUD] WaitForGameStartPhase started");
    co_await WaitUntil(HasBegun, PhaseWaitSeconds);
    // A battle that begins late still gets its start.
    if (!HasBegun())
        Log::Warning("[HUD] WaitForGameStartPhase timeout! CurrentPhase={0}", LocalBattle::Phase());
    co_await WaitUntil(HasBegun);
    if (const auto phase = LocalBattle::Phase(); phase == GamePhase::Setup || phase == GamePhase::Mulligan)
        Log::Info("[HUD] Phase changed to {0}, starting LocalGameStartSequence", phase);
}

Routine MatchOpening::LocalGameStartSequence() {
    localSequenceStarted = true;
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
    Log::Info("[HUD] LocalGameStartSequence completed");
    co_await WaitUntil(IsMulliganOver);
    OnGM_MulliganAllDone();
    co_await WaitUntil([this] { return !pendingHandReveal; });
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
        co_await WaitUntil([this] { return !IsCoinPlaying(); }, CoinWaitSeconds);
        Log::Info("[HUD] Coin flip completed in {0:F2}s", Time::Now() - started);
    } else if (coinFlipFirstImage || coinFlipSecondImage) {
        Log::Info("[HUD] Using legacy coin flip");
        co_await CoinFlipCo_Legacy(isFirst);
    } else {
        Log::Warning("[HUD] No coin flip effect assigned!");
    }
}

bool MatchOpening::IsCoinPlaying() const {
    const auto* coin = coinFlipEffect.Get();
    return coin && coin->IsPlaying();
}

// Play begins once a coin still in the air has landed, or after a few seconds at most.
Routine MatchOpening::WaitForCoinThenStartPlaying() {
    Log::Info("[HUD] WaitForCoinThenStartPlaying started");
    const double started = Time::Now();
    co_await WaitUntil([this] { return !IsCoinPlaying(); }, CoinWaitSeconds);
    Log::Info("[HUD] Coin completed after {0:F2}s, starting Playing phase", Time::Now() - started);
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
    // A side not yet confirmed reads as the second one.
    mulligan->ShowMulliganUI(gm.State().mulliganDone[input.MySide() == 0 ? 0 : 1]);
    gm.OnMulliganComplete.Subscribe(steps, [this](int side) { OnGM_MulliganComplete(side); });
    input.OnHandChanged.Subscribe(steps, [this] {
        if (pendingHandReveal)
            DoHandRevealAfterSync();
        else
            mulligan->RefreshMulliganCardsFromHand();
    });
}

void MatchOpening::OnGM_MulliganComplete(int side) {
    Log::Info("[HUD] Mulligan complete for side {0}", side);
    if (side == LocalBattle::Input().MySide()) mulligan->Complete();
}

// The screen is opened by the start, after the toss; the battle announces no start of its own.
void MatchOpening::OnGM_MulliganStart() {
    if (localSequenceStarted || mulligan->isVisible())
        return Log::Info("[HUD] Mulligan RPC ignored - localSeq={0}, inMulligan={1}", localSequenceStarted,
                         mulligan->isVisible());
    Log::Info("[HUD] Mulligan started via RPC!");
    FollowMulligan();
}

// The end of both mulligans is read from the battle's replicated flags, which a handler subscribed after the
// toss cannot miss. A client shows its hand only once it has been sent again, so that no replaced card flies
// in.
void MatchOpening::OnGM_MulliganAllDone() {
    Log::Info("[HUD] Mulligan all done!");
    mulligan->HideMulliganUI();
    if (!LocalBattle::IsClient()) return DoHandRevealAfterSync();
    Log::Info("[HUD] Client: waiting for hand sync before reveal...");
    pendingHandReveal = true;
    LocalBattle::RequestHandIfClient();
    steps.StartRoutine(HandRevealTimeoutCo(RevealWaitSeconds));
}

Routine MatchOpening::HandRevealTimeoutCo(double timeout) {
    co_await WaitUntil([this] { return !pendingHandReveal; }, timeout);
    if (!pendingHandReveal) co_return;
    Log::Warning("[HUD] Hand reveal timeout ({0}s), forcing reveal", timeout);
    DoHandRevealAfterSync();
}

void MatchOpening::DoHandRevealAfterSync() {
    pendingHandReveal = false;
    OnRefreshWanted();
    hands->RevealHand();
    Log::Info("[HUD] Mulligan done - RevealAllCards: {0} cards (synced)", LocalBattle::Input().HandCount());
}

Routine MatchOpening::EnsureHandSyncOnPlayingPhase() {
    co_await Seconds(0.1);
    OnRefreshWanted();
    if (IsHandEmpty()) co_await RequestMissingHandCo();
    Log::Info("[HUD] EnsureHandSync complete. HandCount={0}", LocalBattle::Input().HandCount());
}

Routine MatchOpening::RequestMissingHandCo() {
    Log::Warning("[HUD] Hand is empty on Playing phase! Requesting hand sync...");
    LocalBattle::RequestHandIfClient();
    co_await Seconds(0.3);
    OnRefreshWanted();
    if (!IsHandEmpty()) co_return;
    Log::Warning("[HUD] Hand still empty! Retrying...");
    co_await Seconds(0.5);
    LocalBattle::RequestHandIfClient();
    co_await Seconds(0.3);
    OnRefreshWanted();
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
