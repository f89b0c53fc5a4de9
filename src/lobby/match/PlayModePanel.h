#pragma once

#include "platform/runtime/Event.h"
#include "ui/scene/SceneComponent.h"

namespace tessivar {

// Offers a match against the computer or another player, each locked until the campaign opens it.
class PlayModePanel : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Button, pveButton);
    SCENE_REF(Button, pvpButton);
    SCENE_REF(Button, backButton);
    SCENE_REF(Widget, pveLockedOverlay);
    SCENE_REF(Widget, pvpLockedOverlay);
    SCENE_REF(Label, pveLockText);
    SCENE_REF(Label, pvpLockText);
    SCENE_REF(Label, pvpScheduleText);

    void RefreshUnlockStatus();
    void RefreshPvpStatus();
    void SetPvpAvailable(bool available, std::string_view scheduleText);

    Event<> OnPveSelected, OnPvpSelected, OnBack;

private:
    void Awake() override;
    void OnEnable() override;
    void HandlePve();
    void HandlePvp();
    void HandleBack();
};

} // namespace tessivar
