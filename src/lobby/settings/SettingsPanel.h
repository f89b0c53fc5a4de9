#pragma once

#include "lobby/settings/ProfileIconGrid.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TaskFwd.h"
#include "ui/scene/SceneComponent.h"

namespace tessivar {

class ProfileIconSlot;
class ProfileSection;

// The settings overlay. It holds the profile and preference sections and the grid of profile icons, and
// itself offers signing out and the reset of the player's data.
class SettingsPanel : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Widget, contentPanel);
    SCENE_REF(Link<ProfileSection>, profileSection);
    SCENE_REF(Button, backgroundButton);
    SCENE_REF(Button, closeButton);
    SCENE_REF(Picture, currentIconImage);
    SCENE_TEMPLATE(ProfileIconSlot, iconSlotTemplate);
    SCENE_REF(Widget, iconGridParent);
    SCENE_REF(Button, logoutButton);
    SCENE_REF(Button, resetButton);
    SCENE_REF(Widget, confirmDialog);
    SCENE_REF(Label, confirmMessageText);
    SCENE_REF(Button, confirmYesButton);
    SCENE_REF(Button, confirmNoButton);
    SCENE_REF(Label, statusText);
    // Where the outcome of an icon choice shows, by the icons; the status text when unset.
    SCENE_REF(Label, iconStatusText);
    SCENE_SETTING(float, fadeDuration) = 0.2f;

    void Show();
    void Hide();

    Event<> OnProfileReset, OnLogoutRequested;

private:
    enum class ConfirmAction { None, Reset, Logout };

    void Awake() override;
    void AskToConfirm(ConfirmAction action);
    void Confirm();
    void Logout();
    Task<> ResetAsync();
    void ShowStatus(const char* key, Color color = {});

    ProfileIconGrid iconGrid;
    ConfirmAction pendingAction = ConfirmAction::None;
    bool isResetting = false;
};

} // namespace tessivar
