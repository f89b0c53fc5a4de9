/*
 * Declares the panel's scene parts, its exit events and the state behind the question. A caller
 * passes the battle's mode to Show and listens to the event of that mode, which the panel raises
 * after a yes.
 */
#pragma once

#include <span>

#include "platform/runtime/Event.h"
#include "ui/scene/SceneComponent.h"

namespace tessivar {

// The sound settings and the one way out that fits the battle, behind a question. It starts hidden.
// BattleSettings.qml draws it.
class BattleSettingsPanel : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class BattleMode { PvP, Campaign, SinglePlayer };

    SCENE_REF(Widget, contentPanel);
    SCENE_REF(Button, backgroundButton);
    SCENE_REF(Button, closeButton);
    SCENE_REF(Slider, bgmSlider);
    SCENE_REF(Label, bgmValueText);
    SCENE_REF(Toggle, bgmMuteToggle);
    SCENE_REF(Slider, sfxSlider);
    SCENE_REF(Label, sfxValueText);
    SCENE_REF(Toggle, sfxMuteToggle);
    SCENE_REF(Button, surrenderButton);
    SCENE_REF(Button, campaignForfeitButton);
    SCENE_REF(Button, leaveButton);
    SCENE_REF(Widget, confirmDialog);
    SCENE_REF(Label, confirmMessageText);
    SCENE_REF(Button, confirmYesButton);
    SCENE_REF(Button, confirmNoButton);
    SCENE_SETTING(float, fadeDuration) = 0.2f;

    Event<> OnSurrenderConfirmed;
    Event<> OnCampaignForfeitConfirmed;
    Event<> OnLeaveConfirmed;

    // Ignored while showing, so another mode needs a Hide first.
    void Show(BattleMode mode);
    void Hide();
    // False as soon as Hide is called, though the fade-out may still be visible.
    bool IsShowing() const { return isShowing; }

private:
    // Defined in the source file, since a span, a reference and a pointer can be declared without
    // the full type.
    struct Exit;
    static std::span<const Exit> Exits();

    void Awake() override;
    void OnBGMSliderChanged(float volume);
    void OnSFXSliderChanged(float volume);
    static void OnBGMMuteChanged(bool isOn);
    static void OnSFXMuteChanged(bool isOn);
    void OnSurrenderClicked();
    void OnCampaignForfeitClicked();
    void OnLeaveClicked();
    void ShowSound();
    void ShowConfirmDialog(const Exit& exit);
    void HideConfirmDialog();
    void OnConfirmYes();

    bool isShowing = false;
    // A row of the static table while the question is open, otherwise null. Not owned.
    const Exit* pendingExit = nullptr;
    // Kept so that Show and Hide can stop each other's fade.
    Tween fade;
};

} // namespace tessivar
