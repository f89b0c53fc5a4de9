#pragma once

#include "battle/hud/flow/MatchReport.h"
#include "platform/runtime/Task.h"
#include "ui/scene/SceneComponent.h"
#include "ui/scene/SceneProperties.h"
#include "ui/widgets/Widgets.h"

namespace tessivar {

class BattleNetGameManager;
class BattleSettingsPanel;
class GameResultPanel;
class NoticeView;

// Every way out of a battle: its result and what follows it, and giving up through the settings.
class MatchClosing : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    // Without it the result is a toast, and the battle goes back to the lobby by itself.
    SCENE_REF(Link<GameResultPanel>, gameResultPanel);
    SCENE_REF(Link<NoticeView>, notices);
    SCENE_REF(Link<BattleSettingsPanel>, battleSettingsPanel);
    SCENE_REF(Button, settingsButton);

    // Records the match and shows its result. Only the first call counts.
    void Conclude(bool didIWin);
    // Leaves the battle's scene for the lobby's.
    static void LoadLobby();

private:
    void Awake() override;

    void OnSettingsButtonClicked();
    void OnBattleSurrender();
    void OnBattleCampaignForfeit();
    void OnBattleLeave();
    void LeaveBattle(std::string_view what, void (BattleNetGameManager::*request)());
    void OnResultConfirmClicked();
    void OnCampaignRetry();
    void OnCampaignNextStage();
    void OnCampaignMap();
    void UnsubscribeCampaignEvents();
    Routine ShowResultCo(MatchOutcome outcome);
    Routine HandleCampaignResult(MatchOutcome outcome);
    void ListenForConfirm(GameResultPanel& panel);
    void HideResultPanel();
    Task<> StartStageAsync(std::string stageId);
    void ReturnToLobby();

    Owner resultEvents;
    Owner campaignEvents;
    MatchReport report;
    bool isConcluded = false;
};

// The result as one line, for a scene without a result panel.
std::string ResultToastText(bool won, bool isDisconnectWin, int ratingChange, int gold);
std::string StageResultToastText(bool won, int stars);

} // namespace tessivar
