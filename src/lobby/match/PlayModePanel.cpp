/*
 * Forwards the mode buttons as events and redraws the locks whenever the panel is enabled.
 * Campaign progress decides which buttons can be pressed, and the PvP schedule adds its text and
 * can cover the PvP button too.
 */
#include "lobby/match/PlayModePanel.h"

#include "backend/config/GameConfigManager.h"
#include "backend/progress/CampaignManager.h"
#include "platform/runtime/Log.h"

namespace tessivar {
namespace {

void ShowLock(bool open, const Button& button, const Widget& overlay, const Label& reason,
              const char* reasonKey) {
    button.SetInteractable(open);
    overlay.SetActive(!open);
    reason.SetActive(!open);
    reason.SetKey(reasonKey);
}

} // namespace

void PlayModePanel::Awake() {
    pveButton.OnClick(*this, &PlayModePanel::HandlePve);
    pvpButton.OnClick(*this, &PlayModePanel::HandlePvp);
    backButton.OnClick(*this, &PlayModePanel::HandleBack);
}

void PlayModePanel::HandlePve() {
    Log::Info("[PlayMode] PVE selected");
    OnPveSelected();
}

void PlayModePanel::HandlePvp() {
    Log::Info("[PlayMode] PVP selected");
    OnPvpSelected();
}

void PlayModePanel::HandleBack() {
    SetActive(false);
    OnBack();
}

void PlayModePanel::OnEnable() {
    // This order matters, as both calls set the PvP overlay. With PvP unlocked but closed for the
    // day, the first hides the overlay and the second shows it again; reversed, it would stay
    // hidden.
    RefreshUnlockStatus();
    RefreshPvpStatus();
}

void PlayModePanel::RefreshUnlockStatus() {
    const auto& campaign = CampaignManager::Instance();
    ShowLock(campaign.IsFreePveUnlocked(), pveButton, pveLockedOverlay, pveLockText,
             "ui.campaign.locked.pve");
    ShowLock(campaign.IsPvpUnlocked(), pvpButton, pvpLockedOverlay, pvpLockText, "ui.campaign.locked.pvp");
}

void PlayModePanel::RefreshPvpStatus() {
    const auto& schedule = GameConfigManager::Instance().PvpSchedule();
    SetPvpAvailable(schedule.IsOpen(), schedule.Announcement());
}

void PlayModePanel::SetPvpAvailable(bool available, std::string_view scheduleText) {
    const bool unlocked = CampaignManager::Instance().IsPvpUnlocked();
    // The hours do not disable the button. Pressed outside them, it still leads to the matching
    // panel, which says that PvP is closed.
    pvpButton.SetInteractable(unlocked);
    pvpLockedOverlay.SetActive(!unlocked || !available);
    pvpScheduleText.SetText(scheduleText);
}

} // namespace tessivar
