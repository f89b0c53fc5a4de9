#pragma once

#include "ui/scene/SceneComponent.h"
#include "ui/scene/SceneProperties.h"
#include "ui/widgets/Widgets.h"

#include <string>

namespace tessivar {

// The toast and the turn banner, on real time. A new one replaces the last of its kind. Notices.qml draws
// it.
class NoticeView : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Label, toast);
    SCENE_REF(Widget, banner);
    SCENE_SETTING(float, toastFadeIn) = 0.08f;
    SCENE_SETTING(float, toastFadeOut) = 0.12f;
    SCENE_SETTING(float, turnNotificationDuration) = 1;
    SCENE_VALUE(bool, announcesMyTurn, SetAnnouncesMyTurn);

    void ShowToast(std::string_view message, float seconds = 1.2f);
    void ShowTurnNotification(bool isMyTurn);

private:
    Routine ToastCo(std::string msg, float seconds);
    Routine TurnNotificationCo(bool isMyTurn);
    // Sets the alpha to `from`, then fades it to `to`; a duration of 0 or less sets `to` at once.
    static Routine FadeCanvasGroup(Widget group, float from, float to, float duration);

    RoutineHandle toastCo, turnNotificationCo;
};

} // namespace tessivar
