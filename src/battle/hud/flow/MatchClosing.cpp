#include "battle/hud/flow/MatchClosing.h"

#include "backend/progress/CampaignManager.h"
#include "battle/hud/LocalBattle.h"
#include "battle/views/panels/BattleSettingsPanel.h"
#include "battle/views/panels/GameResultPanel.h"
#include "net/BattleNetGameManager.h"
#include "net/MatchContext.h"
#include "net/NetRunnerController.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/SceneManager.h"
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

} // namespace

void MatchClosing::Awake() {
    const auto request = [this](void (BattleNetGameManager::*leave)()) {
        return [this, leave] {
            if (auto* gm = LocalBattle::Manager()) return (gm->*leave)();
            ReturnToLobby();
        };
    };
    settingsButton.OnClick(*this, &MatchClosing::OnSettingsButtonClicked);
    auto& settings = *battleSettingsPanel;
    settings.OnSurrenderConfirmed.Subscribe(*this, request(&BattleNetGameManager::RequestSurrender));
    settings.OnCampaignForfeitConfirmed.Subscribe(*this, request(&BattleNetGameManager::RequestLeaveToLobby));
    settings.OnLeaveConfirmed.Subscribe(*this, request(&BattleNetGameManager::RequestLeaveToLobby));

    auto& result = *gameResultPanel;
    result.OnConfirmClicked.Subscribe(*this, &MatchClosing::ReturnToLobby);
    result.OnCampaignMapClicked.Subscribe(*this, &MatchClosing::ReturnToLobby);
    result.OnRetryClicked.Subscribe(*this, &MatchClosing::OnCampaignRetry);
    result.OnNextStageClicked.Subscribe(*this, &MatchClosing::OnCampaignNextStage);
}

void MatchClosing::OnCampaignRetry() {
    StartStageAsync(MatchContext::CampaignStageId());
}

void MatchClosing::OnCampaignNextStage() {
    StartStageAsync(report.stageClear ? report.stageClear->nextStageId : "");
}

void MatchClosing::OnSettingsButtonClicked() {
    if (battleSettingsPanel->IsShowing())
        battleSettingsPanel->Hide();
    else
        battleSettingsPanel->Show(CurrentMode());
}

// A broken session despawns the battle right after this call, so everything is read from it here.
void MatchClosing::Conclude(bool didIWin) {
    auto* gm = LocalBattle::Manager();
    if (!gm || std::exchange(isConcluded, true)) return;
    Log::Info("[HUD] Match ended - didIWin={0}", didIWin);
    gm->SuppressAutoReturn();
    settingsButton.SetInteractable(false);
    if (battleSettingsPanel->IsShowing()) battleSettingsPanel->Hide();
    StartRoutine(ShowResultCo({didIWin, gm->IsSinglePlayer(), gm->TurnCount(), CalcDamageTaken(*gm)}));
}

Routine MatchClosing::ShowResultCo(MatchOutcome outcome) {
    co_await report.RecordCo(outcome);
    if (MatchContext::IsCampaignStage())
        gameResultPanel->ShowCampaign(outcome.won, report.stageClear ? &*report.stageClear : nullptr,
                                      FormatStageDisplayName(MatchContext::CampaignStageId()));
    else
        gameResultPanel->Show(outcome.won, report.gold, 0, report.ratingChange, -1,
                              BattleNetGameManager::LastMatchWasDisconnect());
}

// The new session must be running before the battle is loaded through it.
Task<> MatchClosing::StartStageAsync(std::string stageId) {
    gameResultPanel->Hide();
    auto* campaign = CampaignManager::Instance();
    bool started = campaign && !stageId.empty() && campaign->StartStage(stageId);
    if (started) started = co_await NetRunnerController::Instance()->StartSinglePlayerAsync();
    if (started) {
        SceneRouter::Instance()->LoadBattle();
    } else {
        Log::Warning("[HUD] Campaign stage {0} did not start, returning to lobby", stageId);
        ReturnToLobby();
    }
}

void MatchClosing::ReturnToLobby() {
    gameResultPanel->Hide();
    if (auto* router = SceneRouter::Instance())
        router->LoadLobby();
    else
        SceneManager::Current().Load(std::string(SceneRouter::LobbySceneName));
}

} // namespace tessivar
