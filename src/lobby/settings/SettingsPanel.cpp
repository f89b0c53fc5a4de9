/*
 * Runs the settings overlay, and carries out a sign-out or a data reset only after a yes in the
 * confirmation dialog. A click on either button records the pending action, which Confirm takes up
 * and clears. A reset waits on the player manager, and while it runs no other action can be put up
 * for confirmation. Outcomes show in the status texts, and listeners outside hear of them through
 * the panel's events.
 */
#include "lobby/settings/SettingsPanel.h"

#include "backend/account/AuthManager.h"
#include "backend/player/UserDataManager.h"
#include "content/text/Loc.h"
#include "lobby/settings/ProfileSection.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
#include "platform/runtime/Task.h"

namespace tessivar {

void SettingsPanel::Awake() {
    backgroundButton.OnClick(*this, &SettingsPanel::Hide);
    closeButton.OnClick(*this, &SettingsPanel::Hide);
    logoutButton.OnClick(*this, [this] { AskToConfirm(ConfirmAction::Logout); });
    resetButton.OnClick(*this, [this] { AskToConfirm(ConfirmAction::Reset); });
    confirmYesButton.OnClick(*this, &SettingsPanel::Confirm);
    confirmNoButton.OnClick(*this, [this] { AskToConfirm(ConfirmAction::None); });
    iconGrid.OnChosen.Subscribe(*this, [this](bool saved) {
        auto& text = iconStatusText ? iconStatusText : statusText;
        text.SetKey(saved ? "settings.icon.changed" : "settings.icon.failed");
        text.SetColor(saved ? Color{0, 1, 0} : Color{1, 0, 0});
    });
    SetActive(false);
}

void SettingsPanel::Show() {
    SetActive(true);
    AskToConfirm(ConfirmAction::None);
    statusText.SetText("");
    iconStatusText.SetText("");
    iconGrid.Show(iconSlotTemplate, iconGridParent, currentIconImage);

    // A fade-out from Hide may still be running; left alone, its completion would deactivate the
    // panel just opened.
    Self().KillTweens();
    Self().SetAlpha(0);
    Tween(Self().Alpha(), 1, fadeDuration);
    contentPanel.SetScale(0.9f);
    Tween(contentPanel.Scale(), 1, fadeDuration).SetEase(Ease::OutBack);
}

void SettingsPanel::Hide() {
    Preferences::Current().Save();
    Tween(Self().Alpha(), 0, fadeDuration / 2).OnComplete(*this, [this] { SetActive(false); });
}

void SettingsPanel::AskToConfirm(ConfirmAction action) {
    // While a reset runs each request is turned into None, so the dialog stays shut and a logout
    // cannot start in the middle of it.
    pendingAction = isResetting ? ConfirmAction::None : action;
    confirmMessageText.SetKey(action == ConfirmAction::Logout ? "settings.logout.confirm_msg"
                                                              : "settings.reset.confirm_msg");
    confirmDialog.SetActive(pendingAction != ConfirmAction::None);
}

void SettingsPanel::Confirm() {
    // Copied first, because the next call clears pendingAction as it closes the dialog.
    const auto action = pendingAction;
    AskToConfirm(ConfirmAction::None);
    if (action == ConfirmAction::Logout) Logout();
    if (action == ConfirmAction::Reset) ResetAsync();
}

void SettingsPanel::Logout() {
    Log::Info("[SettingsPanel] Logout confirmed");
    AuthManager::Instance().SignOut();
    ShowStatus("settings.logout.done");
    OnLogoutRequested();
}

Task<> SettingsPanel::ResetAsync() {
    auto* player = UserDataManager::Find();
    if (!player) co_return ShowStatus("settings.reset.no_manager");
    isResetting = true;
    ShowStatus("settings.reset.processing");
    resetButton.SetInteractable(false);
    // Three outcomes: true for success, false for a reset that failed, empty for one that threw.
    std::optional<bool> done;
    try {
        done = co_await player->ResetAllDataAsync();
    } catch (const std::exception& error) {
        Log::Error("[SettingsPanel] Reset error: {0}", error.what());
        // The message is copied into the lambda, as the exception is gone once the catch block
        // ends.
        statusText.SetLocalized(*this, [message = std::string(error.what())] {
            return Loc::Format("settings.reset.error", message);
        });
        statusText.SetColor({});
    }
    isResetting = false;
    resetButton.SetInteractable(true);
    // After an exception the error text already stands in the status line and must not be
    // overwritten.
    if (!done) co_return;
    ShowStatus(*done ? "settings.reset.success" : "settings.reset.failed");
    if (!*done) co_return;

    // The onboarding begins anew beneath this panel, for when it closes.
    if (profileSection) profileSection->Refresh();
    OnProfileReset();
    Log::Info("[SettingsPanel] Profile reset complete");
}

void SettingsPanel::ShowStatus(const char* key, Color color) {
    statusText.SetKey(key);
    statusText.SetColor(color);
}

} // namespace tessivar
