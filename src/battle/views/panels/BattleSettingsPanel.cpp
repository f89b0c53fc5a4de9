/*
 * Connects the sound controls and the exit buttons of the battle settings, and puts a question
 * between an exit button and its event. Show turns on the exit button that fits the mode, copies
 * the sound state out of AudioManager and starts the fade. A click on an exit button stores its
 * table row in pendingExit, and OnConfirmYes later raises the event named by that row, after the
 * panel has closed. Slider and toggle changes go straight to AudioManager.
 */
#include "battle/views/panels/BattleSettingsPanel.h"

#include "content/audio/AudioManager.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Log.h"

namespace tessivar {
namespace {

// The volume is a fraction, so 0.35 is shown as 35%.
void ShowPercent(const Label& label, float volume) {
    label.SetText(Format("{0}%", RoundToInt(volume * 100)));
}

} // namespace

// Ties a mode to its button, event and texts. The button and the event are pointers to members, so
// one static table serves any panel through this->*.
struct BattleSettingsPanel::Exit {
    BattleMode mode;
    Button BattleSettingsPanel::*button;
    Event<> BattleSettingsPanel::*confirmed;
    const char *questionKey, *answerKey, *logName;
};

std::span<const BattleSettingsPanel::Exit> BattleSettingsPanel::Exits() {
    using Self = BattleSettingsPanel;
    // The click handlers pick their rows by position, 0, 1 and 2. A row that moves would make a
    // button ask another exit's question and raise its event.
    static constexpr Exit exits[] = {
        {BattleMode::PvP, &Self::surrenderButton, &Self::OnSurrenderConfirmed,
         "battle.settings.surrender_confirm", "battle.settings.surrender", "Surrender"},
        {BattleMode::Campaign, &Self::campaignForfeitButton, &Self::OnCampaignForfeitConfirmed,
         "battle.settings.campaign_forfeit_confirm", "battle.settings.campaign_forfeit", "Campaign forfeit"},
        {BattleMode::SinglePlayer, &Self::leaveButton, &Self::OnLeaveConfirmed,
         "battle.settings.leave_confirm", "battle.settings.leave", "Leave"},
    };
    return exits;
}

void BattleSettingsPanel::Awake() {
    backgroundButton.OnClick(*this, &BattleSettingsPanel::Hide);
    closeButton.OnClick(*this, &BattleSettingsPanel::Hide);
    bgmSlider.OnValueChanged(*this, [this](float volume) { OnBGMSliderChanged(volume); });
    sfxSlider.OnValueChanged(*this, [this](float volume) { OnSFXSliderChanged(volume); });
    bgmMuteToggle.OnValueChanged(*this, &BattleSettingsPanel::OnBGMMuteChanged);
    sfxMuteToggle.OnValueChanged(*this, &BattleSettingsPanel::OnSFXMuteChanged);
    surrenderButton.OnClick(*this, &BattleSettingsPanel::OnSurrenderClicked);
    campaignForfeitButton.OnClick(*this, &BattleSettingsPanel::OnCampaignForfeitClicked);
    leaveButton.OnClick(*this, &BattleSettingsPanel::OnLeaveClicked);
    confirmYesButton.OnClick(*this, &BattleSettingsPanel::OnConfirmYes);
    confirmNoButton.OnClick(*this, &BattleSettingsPanel::HideConfirmDialog);
    HideConfirmDialog();
    SetActive(false);
}

// A toggle that is on means that the sound plays.
void BattleSettingsPanel::OnBGMMuteChanged(bool isOn) {
    AudioManager::Instance().SetBGMMuted(!isOn);
}

void BattleSettingsPanel::OnSFXMuteChanged(bool isOn) {
    AudioManager::Instance().SetSFXMuted(!isOn);
}

void BattleSettingsPanel::OnSurrenderClicked() {
    ShowConfirmDialog(Exits()[0]);
}

void BattleSettingsPanel::OnCampaignForfeitClicked() {
    ShowConfirmDialog(Exits()[1]);
}

void BattleSettingsPanel::OnLeaveClicked() {
    ShowConfirmDialog(Exits()[2]);
}

void BattleSettingsPanel::OnBGMSliderChanged(float volume) {
    AudioManager::Instance().SetBGMVolume(volume);
    ShowPercent(bgmValueText, volume);
}

void BattleSettingsPanel::OnSFXSliderChanged(float volume) {
    AudioManager::Instance().SetSFXVolume(volume);
    ShowPercent(sfxValueText, volume);
}

// The setters without notification keep the change handlers from writing the same values back to
// AudioManager. Those handlers also update the percent labels, so the labels have to be set here
// by hand.
void BattleSettingsPanel::ShowSound() {
    const auto& audio = AudioManager::Instance();
    bgmSlider.SetValueWithoutNotify(audio.bgmVolume);
    sfxSlider.SetValueWithoutNotify(audio.sfxVolume);
    bgmMuteToggle.SetValueWithoutNotify(!audio.bgmMuted);
    sfxMuteToggle.SetValueWithoutNotify(!audio.sfxMuted);
    ShowPercent(bgmValueText, audio.bgmVolume);
    ShowPercent(sfxValueText, audio.sfxVolume);
}

void BattleSettingsPanel::Show(BattleMode mode) {
    // Reads the old flag and sets it in one step. A second call while showing changes nothing,
    // even with another mode.
    if (std::exchange(isShowing, true)) return;
    SetActive(true);
    for (const auto& exit : Exits())
        (this->*exit.button).SetActive(exit.mode == mode);
    ShowSound();
    HideConfirmDialog();

    // A fade-out begun by Hide may still be running, and its completion would deactivate the panel
    // that is being opened.
    fade.Kill();
    Self().SetAlpha(0);
    Self().SetInteractable(true);
    contentPanel.SetScale(0.9f);
    fade = Tween(Self().Alpha(), 1, fadeDuration);
    Tween(contentPanel.Scale(), 1, fadeDuration).SetEase(Ease::OutBack);
}

void BattleSettingsPanel::Hide() {
    if (!std::exchange(isShowing, false)) return;
    HideConfirmDialog();
    Self().SetInteractable(false);
    fade.Kill();
    // Takes half the opening time, 0.1 seconds for a fadeDuration of 0.2. The panel stays active
    // until the fade ends.
    fade = Tween(Self().Alpha(), 0, fadeDuration / 2).OnComplete(*this, [this] { SetActive(false); });
}

void BattleSettingsPanel::ShowConfirmDialog(const Exit& exit) {
    // The row lies in the static table of Exits, so the pointer stays valid after the click
    // handler has returned.
    pendingExit = &exit;
    confirmMessageText.SetKey(exit.questionKey);
    confirmYesButton.SetKey(exit.answerKey);
    confirmDialog.SetActive(true);
}

void BattleSettingsPanel::HideConfirmDialog() {
    pendingExit = nullptr;
    confirmDialog.SetActive(false);
}

void BattleSettingsPanel::OnConfirmYes() {
    // Copied first, because HideConfirmDialog sets pendingExit to null.
    const auto* exit = pendingExit;
    HideConfirmDialog();
    // Closes at once, without the fade of Hide, and before the event is raised, so a listener
    // already finds IsShowing false.
    isShowing = false;
    SetActive(false);
    if (!exit) return;
    Log::Info("[BattleSettings] {0} confirmed", exit->logName);
    (this->*exit->confirmed)();
}

} // namespace tessivar
