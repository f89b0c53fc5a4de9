#include "lobby/LobbyUIController.h"

#include "backend/account/AuthManager.h"
#include "backend/mail/MailManager.h"
#include "backend/player/UserDataManager.h"
#include "backend/progress/AchievementManager.h"
#include "content/audio/AudioManager.h"
#include "lobby/LobbyStatus.h"
#include "lobby/PlayerConnection.h"
#include "lobby/mail/MailboxPanel.h"
#include "lobby/match/PlayMenu.h"
#include "lobby/onboarding/Onboarding.h"
#include "lobby/settings/SettingsPanel.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Log.h"
#include "routing/SceneRouter.h"

namespace tessivar {
namespace {

void ShowCount(const Label& badge, int count) {
    badge.SetActive(count > 0);
    badge.SetText(count < 100 ? std::to_string(count) : "99+");
}

} // namespace

void LobbyUIController::Awake() {
    WireScreens();
    WireWebLinks();
    UserDataManager::Instance()->OnDataLoaded.Subscribe(*this, &LobbyUIController::HandleDataLoaded);
    MailManager::Instance()->OnUnreadCountChanged.Subscribe(*this, &LobbyUIController::UpdateMailboxBadge);
    auto& achievements = *AchievementManager::Instance();
    achievements.OnAchievementCompleted.Subscribe(*this, [this] { UpdateAchievementBadge(); });
    achievements.OnRewardClaimed.Subscribe(*this, [this] { UpdateAchievementBadge(); });
}

void LobbyUIController::Start() {
    AudioManager::Play(BGMType::MainMenu);
    Log::Info("[LobbyUI] Ready.");
    status->ShowLoadingPanel();
    if (UserDataManager::Instance()->IsLoaded()) HandleDataLoaded();
    StartRoutine(KeepPlayerConnectedCo(*status));
}

void LobbyUIController::WireScreens() {
    mailboxButton.OnClick(*this, [this] { mailboxPanel->Show(); });
    for (const auto& button : settingsButtons)
        button.OnClick(*this, [this] { settingsPanel->Show(); });
    settingsPanel->OnLogoutRequested.Subscribe(*this, &LobbyUIController::HandleLogout);
}

void LobbyUIController::WireWebLinks() {
    const auto site = FromQt(webBaseAddress);
    leaderboardButton.SetActive(!site.empty());
    myStatsButton.SetActive(!site.empty());
    leaderboardButton.OnClick(*this, [site] { Application::OpenUrl(site + "/leaderboard"); });
    myStatsButton.OnClick(
        *this, [site] { Application::OpenUrl(site + "/player/" + AuthManager::Instance()->UserId()); });
}

void LobbyUIController::HandleDataLoaded() {
    onboarding->CheckOnboarding();
    UpdateAchievementBadge();
    InitializeMailbox();
}

void LobbyUIController::HandleLogout() {
    AuthManager::Instance()->SignInAnonymousAsync();
    SceneRouter::Instance()->LoadTitle();
}

Task<> LobbyUIController::InitializeMailbox() {
    auto& mail = *MailManager::Instance();
    UpdateMailboxBadge(mail.UnclaimedCount());
    co_await mail.InitializeAsync(UserDataManager::Instance()->UserId());
    UpdateMailboxBadge(mail.UnclaimedCount());
}

void LobbyUIController::UpdateMailboxBadge(int count) {
    ShowCount(mailboxBadge, count);
}

void LobbyUIController::UpdateAchievementBadge() {
    ShowCount(achievementBadge, AchievementManager::Instance()->GetUnclaimedCount());
}

} // namespace tessivar
