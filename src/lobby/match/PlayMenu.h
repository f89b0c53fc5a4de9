#pragma once

#include "ui/scene/SceneComponent.h"

namespace tessivar {

class ChallengePanelController;
class EnemySelectPanel;
class LobbyStatus;
class MatchStarter;
class PlayModePanel;
struct DeckData;

// Leads from a chosen deck through the panels of modes, opponents and difficulties to a match.
class PlayMenu : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Link<LobbyStatus>, status);
    SCENE_REF(Link<MatchStarter>, starter);
    SCENE_REF(Link<PlayModePanel>, playModePanel);
    SCENE_REF(Link<EnemySelectPanel>, enemySelectPanel);
    SCENE_REF(Link<ChallengePanelController>, challengePanel);
    SCENE_REF(Widget, matchingPanel);

    // Opens the modes if the deck has the size that the current mode asks for, and else says so.
    void OnDeckBrowserPlayRequested(const DeckData& deck);

private:
    void Awake() override;
    void HandlePlayModePve();
    void HandlePlayModePvp();
    // The panel hides itself.
    void HandlePlayModeBack() {}
    void HandleEnemySelected(const std::string& element);
    void HandleEnemySelectBack();
    void HandleChallengeBack();
    void HandleChallengeSelected(const std::string& element, int difficulty);
};

} // namespace tessivar
