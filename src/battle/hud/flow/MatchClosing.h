#pragma once

#include "battle/hud/flow/MatchReport.h"
#include "platform/runtime/Task.h"
#include "platform/ui/scene/SceneComponent.h"
#include "platform/ui/scene/SceneProperties.h"
#include "platform/ui/widgets/Widgets.h"

namespace tessivar {

class BattleSettingsPanel;
class GameResultPanel;

// Every way out of a battle: its result and what follows it, and giving up through the settings.
class MatchClosing : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Link<GameResultPanel>, gameResultPanel);
    SCENE_REF(Link<BattleSettingsPanel>, battleSettingsPanel);
    SCENE_REF(Button, settingsButton);

    // Records the match and shows its result. Only the first call counts.
    void Conclude(bool didIWin);

private:
    void Awake() override;

    void OnSettingsButtonClicked();
    void OnCampaignRetry();
    void OnCampaignNextStage();
    Routine ShowResultCo(MatchOutcome outcome);
    Task<> StartStageAsync(std::string stageId);
    void ReturnToLobby();

    MatchReport report;
    bool isConcluded = false;
};

} // namespace tessivar
