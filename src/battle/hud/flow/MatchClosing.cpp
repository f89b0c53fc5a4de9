#include "battle/hud/flow/MatchClosing.h"

#include "backend/progress/CampaignManager.h"
#include "battle/hud/LocalBattle.h"
#include "battle/hud/status/NoticeView.h"
#include "battle/views/panels/BattleSettingsPanel.h"
#include "battle/views/panels/GameResultPanel.h"
#include "content/text/Loc.h"
#include "net/BattleNetGameManager.h"
#include "net/MatchContext.h"
#include "net/NetRunnerController.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Task.h"
#include "routing/SceneRouter.h"

namespace tessivar {
namespace {

using BattleMode = BattleSettingsPanel::BattleMode;

BattleMode CurrentMode() {
    const auto* gm = LocalBattle::Manager();
    if (gm && !gm->IsSinglePlayer()) return BattleMode::PvP;
    return gm && MatchContext::IsCampaignStage() ? BattleMode::Campaign : BattleMode::SinglePlayer;
}

int CalcDamageTaken(const BattleNetGameManager& gm) {
    const int side = gm.GetLocalSide();
    return std::max(0, gm.StartingBaseHp(side) - gm.State().baseHp[side]);
}

constexpr float ResultToastSeconds = 1.2f;

} // namespace

std::string ResultToastText(bool won, bool isDisconnectWin, int ratingChange, int gold) {
    std::string text = Loc::Get(won ? "battle.toast.victory" : "battle.toast.defeat");
    if (won && isDisconnectWin) text += " " + Loc::Get("battle.toast.opponent_left");
    if (ratingChange != 0)
        text += " " + Loc::Format("battle.toast.rating", ratingChange > 0 ? Format("+{0}", ratingChange)
                                                                          : Format("{0}", ratingChange));
    if (gold > 0) text += " " + Loc::Format("battle.toast.gold", gold);
    return text;
}

std::string StageResultToastText(bool won, int stars) {
    return won ? Loc::Format("battle.toast.stage_clear", stars) : Loc::Get("battle.toast.defeat");
}

void MatchClosing::Awake() {
    settingsButton.OnClick(*this, &MatchClosing::OnSettingsButtonClicked);
    if (auto* settings = battleSettingsPanel.Get()) {
        settings->OnSurrenderConfirmed.Subscribe(*this, &MatchClosing::OnBattleSurrender);
        settings->OnCampaignForfeitConfirmed.Subscribe(*this, &MatchClosing::OnBattleCampaignForfeit);
        settings->OnLeaveConfirmed.Subscribe(*this, &MatchClosing::OnBattleLeave);
    }
}

void MatchClosing::OnBattleSurrender() {
    LeaveBattle("Surrender", &BattleNetGameManager::RequestSurrender);
}

void MatchClosing::OnBattleCampaignForfeit() {
    LeaveBattle("Campaign forfeit", &BattleNetGameManager::RequestLeaveToLobby);
}

void MatchClosing::OnBattleLeave() {
    LeaveBattle("Leave", &BattleNetGameManager::RequestLeaveToLobby);
}

// The battle ends the match through the request; without a battle the player goes back at once.
void MatchClosing::LeaveBattle(std::string_view what, void (BattleNetGameManager::*request)()) {
    Log::Info("[HUD] {0} confirmed via BattleSettingsPanel", what);
    if (auto* gm = LocalBattle::Manager()) return (gm->*request)();
    ReturnToLobby();
}

void MatchClosing::OnResultConfirmClicked() {
    Log::Info("[HUD] Result confirm clicked - returning to lobby");
    resultEvents.Release();
    ReturnToLobby();
}

void MatchClosing::UnsubscribeCampaignEvents() {
    campaignEvents.Release();
}

void MatchClosing::OnCampaignMap() {
    UnsubscribeCampaignEvents();
    Log::Info("[HUD] Campaign map - returning to lobby");
    ReturnToLobby();
}

void MatchClosing::OnCampaignRetry() {
    UnsubscribeCampaignEvents();
    Log::Info("[HUD] Campaign retry: {0}", MatchContext::CampaignStageId());
    StartStageAsync(MatchContext::CampaignStageId());
}

void MatchClosing::OnCampaignNextStage() {
    UnsubscribeCampaignEvents();
    const std::string next = report.stageClear ? report.stageClear->nextStageId : "";
    Log::Info("[HUD] Campaign next stage: {0}", next);
    StartStageAsync(next);
}

void MatchClosing::OnSettingsButtonClicked() {
    auto* settings = battleSettingsPanel.Get();
    if (!settings) return;
    if (settings->IsShowing())
        settings->Hide();
    else
        settings->Show(CurrentMode());
}

// A broken session despawns the battle right after this call, so everything is read from it here.
void MatchClosing::Conclude(bool didIWin) {
    auto* gm = LocalBattle::Manager();
    if (!gm || std::exchange(isConcluded, true)) return;
    Log::Info("[HUD] Match ended - didIWin={0}", didIWin);
    // The player leaves through the panel; without one the battle goes back to the lobby by itself.
    if (gameResultPanel.Get()) gm->SuppressAutoReturn();
    if (auto* settings = battleSettingsPanel.Get(); settings && settings->IsShowing()) settings->Hide();
    StartRoutine(ShowResultCo({didIWin, gm->IsSinglePlayer(), gm->TurnCount(), CalcDamageTaken(*gm)}));
}

// A match that broke off under this peer is recorded nowhere: no win, no loss, no rating, no reward.
Routine MatchClosing::ShowResultCo(MatchOutcome outcome) {
    const bool lostConnection = BattleNetGameManager::LastMatchLostConnection();
    if (lostConnection) {
        Log::Info("[HUD] Connection lost - the match has no result");
    } else if (MatchContext::IsCampaignStage()) {
        co_await HandleCampaignResult(outcome);
        co_return;
    } else {
        co_await report.RecordCo(outcome);
    }
    if (auto* panel = gameResultPanel.Get()) {
        if (lostConnection)
            panel->ShowConnectionLost();
        else
            panel->Show(outcome.won, report.gold, 0, report.ratingChange, -1,
                        BattleNetGameManager::LastMatchWasDisconnect());
        ListenForConfirm(*panel);
        co_return;
    }
    const std::string text =
        lostConnection ? Loc::Get("battle.toast.connection_lost")
                       : ResultToastText(outcome.won, BattleNetGameManager::LastMatchWasDisconnect(),
                                         report.ratingChange, report.gold);
    if (auto* toast = notices.Get()) toast->ShowToast(text, ResultToastSeconds);
}

// A stage shows its own result: its stars, and the ways on to the next stage, back into it or to the map,
// each wired for this result only and dropped once one is taken.
Routine MatchClosing::HandleCampaignResult(MatchOutcome outcome) {
    co_await report.RecordCo(outcome);
    const StageResult* stage = report.stageClear ? &*report.stageClear : nullptr;
    if (auto* panel = gameResultPanel.Get()) {
        panel->ShowCampaign(outcome.won, stage, FormatStageDisplayName(MatchContext::CampaignStageId()));
        UnsubscribeCampaignEvents();
        panel->OnRetryClicked.Subscribe(campaignEvents, [this] { OnCampaignRetry(); });
        panel->OnNextStageClicked.Subscribe(campaignEvents, [this] { OnCampaignNextStage(); });
        panel->OnCampaignMapClicked.Subscribe(campaignEvents, [this] { OnCampaignMap(); });
        ListenForConfirm(*panel);
        co_return;
    }
    if (auto* toast = notices.Get())
        toast->ShowToast(StageResultToastText(outcome.won, stage ? stage->stars : 0), ResultToastSeconds);
}

// Whatever the panel shows, its confirmation, also the one its countdown makes, leads back to the lobby.
void MatchClosing::ListenForConfirm(GameResultPanel& panel) {
    resultEvents.Release();
    panel.OnConfirmClicked.Subscribe(resultEvents, [this] { OnResultConfirmClicked(); });
}

void MatchClosing::HideResultPanel() {
    if (auto* panel = gameResultPanel.Get()) panel->Hide();
}

// The new session must be running before the battle is loaded through it.
Task<> MatchClosing::StartStageAsync(std::string stageId) {
    HideResultPanel();
    auto* campaign = CampaignManager::Find();
    bool started = campaign && !stageId.empty() && campaign->StartStage(stageId);
    if (started) started = co_await NetRunnerController::Instance().StartSinglePlayerAsync();
    if (started) {
        SceneRouter::Instance().LoadBattle();
    } else {
        // The last stage has no next one, and going back to the map is then what was asked for.
        if (stageId == MatchContext::CampaignStageId())
            Log::Warning("[HUD] Campaign retry failed, returning to lobby");
        ReturnToLobby();
    }
}

void MatchClosing::ReturnToLobby() {
    HideResultPanel();
    LoadLobby();
}

void MatchClosing::LoadLobby() {
    if (auto* router = SceneRouter::Find())
        router->LoadLobby();
    else
        SceneManager::Current().Load(std::string(SceneRouter::LobbySceneName));
}

} // namespace tessivar
