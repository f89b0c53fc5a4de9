/*
 * Connects the lobby's buttons to its screens and keeps the mailbox and achievement badges
 * current. Awake makes the lasting subscriptions, OnEnable those that hold while the component is
 * enabled, and Start sets the opening status and catches up on data already loaded. Full-screen
 * pages follow one pattern: hide lobbyPanel on the way in, show it again when the page reports
 * that it is done.
 */
#include "lobby/LobbyUIController.h"

#include "backend/account/AuthManager.h"
#include "backend/mail/MailManager.h"
#include "backend/player/UserDataManager.h"
#include "backend/progress/AchievementManager.h"
#include "content/audio/AudioManager.h"
#include "content/text/Loc.h"
#include "lobby/LobbyStatus.h"
#include "lobby/PlayerConnection.h"
#include "lobby/mail/MailboxPanel.h"
#include "lobby/match/PlayMenu.h"
#include "lobby/onboarding/Onboarding.h"
#include "lobby/settings/SettingsPanel.h"
#include "lobby/tour/LobbyTutorialManager.h"
#include "meta/achievements/AchievementBadge.h"
#include "meta/achievements/AchievementPanel.h"
#include "meta/campaign/CampaignMapPanel.h"
#include "meta/decks/DeckManagerController.h"
#include "meta/shop/ShopPackAnimation.h"
#include "net/flow/LostStart.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Task.h"
#include "routing/SceneRouter.h"

namespace tessivar {

void LobbyUIController::Awake() {
    WireScreens();
    WireProgressScreens();
    WireDecks();
    WireWebLinks();
    onboarding->OnCompleted.Subscribe(*this, [this] { tour->StartIfNeeded(); });
    // This serves data that arrives from now on; Start checks for data that was there before.
    UserDataManager::Instance().OnDataLoaded.Subscribe(*this, &LobbyUIController::HandleDataLoaded);
    MailManager::Instance().OnUnreadCountChanged.Subscribe(*this, &LobbyUIController::UpdateMailboxBadge);
}

void LobbyUIController::OnEnable() {
    // The achievement manager may be absent. The badge is refreshed in either case, which also
    // picks up changes made while this component was disabled.
    if (auto* achievements = AchievementManager::Find()) {
        // OnEnable can run many times, so the subscription is tied to WhileEnabled() and not to
        // the object's whole life; otherwise handlers would pile up.
        achievements->OnAchievementCompleted.Subscribe(
            WhileEnabled(),
            [this](const std::string& id, const AchievementDef& def) { OnAchievementChanged(id, def); });
        achievements->OnRewardClaimed.Subscribe(
            WhileEnabled(), [this](const std::string& id) { OnAchievementRewardClaimed(id); });
    }
    UpdateAchievementBadge();
}

void LobbyUIController::Start() {
    AudioManager::Play(BGMType::MainMenu);
    // Set before the cover goes up, so the ready text stays off the cover and waits beneath it.
    // HideLoadingPanel then reveals it, unless another status has replaced it.
    status->SetStatus(Worded("lobby.ready"));
    status->SetBusy(false);
    status->ShowLoadingPanel();
    if (UserDataManager::Instance().IsLoaded()) HandleDataLoaded();
    // Comes after ShowLoadingPanel, so the cause of a lost start appears on the cover as well and
    // replaces the ready text on the status line.
    if (const auto lost = LostStart::Take(); lost != LostStart::Cause::None)
        status->SetStatus(Worded(std::string(LostStart::TextKey(lost))));
    // Started last, so that the opening texts above cannot overwrite a status set by the routine.
    StartRoutine(KeepPlayerConnectedCo(*status));
}

void LobbyUIController::WireScreens() {
    mailboxButton.OnClick(*this, &LobbyUIController::OnClickMailbox);
    for (const auto& button : settingsButtons)
        button.OnClick(*this, [this] { settingsPanel->Show(); });
    settingsPanel->OnLogoutRequested.Subscribe(*this, &LobbyUIController::HandleLogout);
}

// These pages fill the screen, so the main panel is hidden beneath them.
void LobbyUIController::WireProgressScreens() {
    campaignButton.OnClick(*this, &LobbyUIController::OnClickCampaign);
    achievementButton.OnClick(*this, &LobbyUIController::OnClickAchievement);
    // Only the main panel is dealt with here; this handler does not itself show the shop.
    shopPanel->externalOpenButton.OnClick(*this, [this] { lobbyPanel.SetActive(false); });
    shopPanel->OnShopClosed.Subscribe(*this, [this] { lobbyPanel.SetActive(true); });
    campaignMapPanel->OnBackToLobby.Subscribe(*this, &LobbyUIController::HandleCampaignBackToLobby);
    achievementPanel->OnClosed.Subscribe(*this, &LobbyUIController::HandleAchievementClosed);
}

void LobbyUIController::OnClickCampaign() {
    lobbyPanel.SetActive(false);
    campaignMapPanel->Show();
}

// The campaign page only asks to go back, so it is hidden here. The achievement page reports that
// it has closed, and its handler has nothing to hide.
void LobbyUIController::HandleCampaignBackToLobby() {
    lobbyPanel.SetActive(true);
    campaignMapPanel->Hide();
}

void LobbyUIController::OnClickAchievement() {
    lobbyPanel.SetActive(false);
    achievementPanel->Show();
}

void LobbyUIController::HandleAchievementClosed() {
    lobbyPanel.SetActive(true);
    UpdateAchievementBadge();
}

void LobbyUIController::OnClickMailbox() {
    mailboxPanel->Show();
}

// The battle button leads to the deck manager as well; a match is requested from there, once a
// deck has been picked.
void LobbyUIController::WireDecks() {
    battleButton.OnClick(*this, &LobbyUIController::OnClickDeckManager);
    deckManagerButton.OnClick(*this, &LobbyUIController::OnClickDeckManager);
    deckManager->OnExitToLobby.Subscribe(*this, &LobbyUIController::OnDeckManagerExitToLobby);
    deckManager->OnPlayRequested.Subscribe(*this, &LobbyUIController::OnDeckManagerPlayRequested);
}

void LobbyUIController::OnClickDeckManager() {
    lobbyPanel.SetActive(false);
    deckManager->Open();
}

void LobbyUIController::OnDeckManagerExitToLobby() {
    deckManager->Close();
    lobbyPanel.SetActive(true);
}

// Hands the deck to the play menu and leaves the panels as they are: the deck manager is not
// closed here, nor is the main panel shown.
void LobbyUIController::OnDeckManagerPlayRequested(const DeckData& deck) {
    playMenu->OnDeckBrowserPlayRequested(deck);
}

void LobbyUIController::WireWebLinks() {
    // Without a web address both buttons are hidden, since their handlers would open a bare path.
    leaderboardButton.SetActive(!webBaseAddress.isEmpty());
    myStatsButton.SetActive(!webBaseAddress.isEmpty());
    leaderboardButton.OnClick(*this, &LobbyUIController::OnLeaderboardClicked);
    myStatsButton.OnClick(*this, &LobbyUIController::OnViewMyStats);
}

void LobbyUIController::OnLeaderboardClicked() {
    // The address is joined as it stands to a path that begins with a slash, so it should not end
    // in one.
    Application::OpenUrl(FromQt(webBaseAddress) + "/leaderboard");
}

void LobbyUIController::OnViewMyStats() {
    // The user id is read at the click, so a change of account since Awake is taken into account.
    Application::OpenUrl(FromQt(webBaseAddress) + "/player/" + AuthManager::Instance().UserId());
}

// Reached from the OnDataLoaded event or directly from Start. The mailbox task is not awaited
// here; it updates its badge by itself.
void LobbyUIController::HandleDataLoaded() {
    onboarding->CheckOnboarding();
    UpdateAchievementBadge();
    InitializeMailbox();
}

void LobbyUIController::HandleLogout() {
    // The sign-in is not awaited, so the title scene is requested without its result.
    AuthManager::Instance().SignInAnonymousAsync();
    SceneRouter::Instance().LoadTitle();
}

Task<> LobbyUIController::InitializeMailbox() {
    auto& mail = MailManager::Instance();
    // Shows the count known so far, because the initialization below may take a while; the second
    // update brings in its result.
    UpdateMailboxBadge(mail.UnclaimedCount());
    co_await mail.InitializeAsync(UserDataManager::Instance().UserId());
    UpdateMailboxBadge(mail.UnclaimedCount());
}

void LobbyUIController::UpdateMailboxBadge(int count) {
    mailboxBadge.ShowCount(count);
}

void LobbyUIController::UpdateAchievementBadge() {
    achievementBadge->Refresh();
}

// The badge is refreshed as a whole, so it does not matter which achievement changed.
void LobbyUIController::OnAchievementChanged(const std::string&, const AchievementDef&) {
    UpdateAchievementBadge();
}

void LobbyUIController::OnAchievementRewardClaimed(const std::string&) {
    UpdateAchievementBadge();
}

} // namespace tessivar
