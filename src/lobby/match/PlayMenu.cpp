/*
 * Moves the player between panels by showing the next one in answer to the events of the last. The
 * computer path runs from the modes through the opponents to the difficulties, writes the choice
 * into the starter and then starts the match. The PvP path ends with the matching panel, whose
 * opening requests the search.
 */
#include "lobby/match/PlayMenu.h"

#include "backend/player/UserDataManager.h"
#include "backend/progress/CampaignManager.h"
#include "content/text/Loc.h"
#include "lobby/LobbyStatus.h"
#include "lobby/match/ChallengePanelController.h"
#include "lobby/match/EnemySelectPanel.h"
#include "lobby/match/MatchStarter.h"
#include "lobby/match/PlayModePanel.h"
#include "platform/runtime/Log.h"

namespace tessivar {

void PlayMenu::Awake() {
    playModePanel->OnPveSelected.Subscribe(*this, &PlayMenu::HandlePlayModePve);
    playModePanel->OnPvpSelected.Subscribe(*this, &PlayMenu::HandlePlayModePvp);
    playModePanel->OnBack.Subscribe(*this, &PlayMenu::HandlePlayModeBack);
    enemySelectPanel->OnEnemySelected.Subscribe(*this, &PlayMenu::HandleEnemySelected);
    enemySelectPanel->OnBack.Subscribe(*this, &PlayMenu::HandleEnemySelectBack);
    challengePanel->OnChallengeSelected.Subscribe(*this, &PlayMenu::HandleChallengeSelected);
    challengePanel->OnBack.Subscribe(*this, &PlayMenu::HandleChallengeBack);
}

void PlayMenu::OnDeckBrowserPlayRequested(const DeckData& deck) {
    if (!deck.IsValidForCurrentMode()) {
        const int required = SpeedModeConfig::GetDeckSize(SpeedModeConfig::IsEnabled());
        return status->SetStatus(Worded("lobby.deck_size", required, deck.CardCount()));
    }
    Log::Info("[LobbyUI] Play requested: {0} → Opening PlayModePanel", deck.name);
    // With no panel to choose a mode in, the starter plays its last chosen opponent.
    if (!playModePanel) {
        starter->StartAIMatch();
        return;
    }
    playModePanel->SetActive(true);
}

void PlayMenu::HandlePlayModePve() {
    // Checked here as well as on the panel's button; while locked, the mode panel simply stays
    // open.
    if (!CampaignManager::Instance().IsFreePveUnlocked())
        return Log::Info("[LobbyUI] PVE locked — campaign not completed");
    Log::Info("[LobbyUI] PlayMode → PVE → Opening EnemySelect");
    playModePanel->SetActive(false);
    enemySelectPanel->SetActive(true);
}

void PlayMenu::HandlePlayModePvp() {
    if (!CampaignManager::Instance().IsPvpUnlocked())
        return Log::Info("[LobbyUI] PVP locked — Ch.5 not cleared");
    Log::Info("[LobbyUI] PlayMode → PVP → Opening MatchingPanel");
    playModePanel->SetActive(false);
    // Showing the panel is enough: it checks the hours and asks the starter for a search as it is
    // enabled.
    matchingPanel.SetActive(true);
}

void PlayMenu::HandleEnemySelected(const std::string& element) {
    Log::Info("[LobbyUI] Enemy selected: {0} → Opening ChallengePanel", element);
    enemySelectPanel->SetActive(false);
    starter->selectedAiDeckElement = element;
    // Without a panel for difficulties the opponent is played at normal difficulty.
    if (!challengePanel) {
        starter->selectedDifficulty = ChallengePanelController::DIFFICULTY_NORMAL;
        starter->StartAIMatch();
        return;
    }
    // Filled in before it is shown, so that it does not appear with the previous opponent's
    // progress.
    challengePanel->Setup(element, UserDataManager::Instance().GetPveClearedMask(element));
    challengePanel->SetActive(true);
}

void PlayMenu::HandleEnemySelectBack() {
    // The opponent panel has hidden itself before raising the event, so only the previous panel
    // needs showing.
    playModePanel->SetActive(true);
}

void PlayMenu::HandleChallengeBack() {
    enemySelectPanel->SetActive(true);
}

void PlayMenu::HandleChallengeSelected(const std::string& element, int difficulty) {
    Log::Info("[LobbyUI] Challenge selected: {0} diff={1}", element, difficulty);
    challengePanel->SetActive(false);
    // Both values must be set before the start, which builds its opponent from them.
    starter->selectedAiDeckElement = element;
    starter->selectedDifficulty = difficulty;
    starter->StartAIMatch();
}

} // namespace tessivar
