#pragma once

#include "platform/runtime/TaskFwd.h"
#include "ui/scene/SceneComponent.h"

namespace tessivar {

class AchievementBadge;
class AchievementPanel;
class CampaignMapPanel;
class DeckManagerController;
struct AchievementDef;
struct DeckData;
class LobbyStatus;
class LobbyTutorialManager;
class MailboxPanel;
class Onboarding;
class PlayMenu;
class SettingsPanel;
class ShopPackAnimation;

// The hub of the Lobby scene: it opens the other screens and takes them back, keeps the badges current,
// and runs the onboarding whenever the player's data is loaded.
class LobbyUIController : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Link<LobbyStatus>, status);
    SCENE_REF(Link<Onboarding>, onboarding);
    SCENE_REF(Link<LobbyTutorialManager>, tour);
    SCENE_REF(Link<PlayMenu>, playMenu);
    SCENE_REF(Widget, lobbyPanel);

    SCENE_REF(Button, battleButton);
    SCENE_REF(Button, deckManagerButton);
    SCENE_REF(Link<DeckManagerController>, deckManager);

    SCENE_REF(Button, campaignButton);
    SCENE_REF(Link<CampaignMapPanel>, campaignMapPanel);
    SCENE_REF(Link<ShopPackAnimation>, shopPanel);
    SCENE_REF(Button, achievementButton);
    SCENE_REF(Link<AchievementPanel>, achievementPanel);
    SCENE_REF(Link<AchievementBadge>, achievementBadge);

    SCENE_REF(Button, mailboxButton);
    SCENE_REF(Badge, mailboxBadge);
    SCENE_REF(Link<MailboxPanel>, mailboxPanel);
    SCENE_LIST(Button, settingsButtons);
    SCENE_REF(Link<SettingsPanel>, settingsPanel);

    SCENE_REF(Button, leaderboardButton);
    SCENE_REF(Button, myStatsButton);
    // The game's web site. Without one, the links to it are hidden.
    SCENE_SETTING(QString, webBaseAddress);

    // The web pages, bound to their buttons: the leaderboard, and the player's own page.
    void OnLeaderboardClicked();
    void OnViewMyStats();

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

    void WireScreens();
    void WireProgressScreens();
    void WireDecks();
    void WireWebLinks();
    void OnClickCampaign();
    void HandleCampaignBackToLobby();
    void OnClickAchievement();
    void HandleAchievementClosed();
    void OnClickMailbox();
    void OnClickDeckManager();
    void OnDeckManagerExitToLobby();
    void OnDeckManagerPlayRequested(const DeckData& deck);
    void HandleDataLoaded();
    void HandleLogout();
    Task<> InitializeMailbox();
    void UpdateMailboxBadge(int count);
    void UpdateAchievementBadge();
    void OnAchievementChanged(const std::string& achievementId, const AchievementDef& def);
    void OnAchievementRewardClaimed(const std::string& achievementId);
};

} // namespace tessivar
