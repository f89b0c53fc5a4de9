#pragma once

#include "platform/runtime/Event.h"
#include "ui/scene/SceneComponent.h"

namespace tessivar {

// A window over the deck builder, which grows into view and fades away.
class FadingPanel : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ANONYMOUS

public:
    SCENE_REF(Widget, contentPanel);
    SCENE_SETTING(float, fadeInDuration) = 0.2f;
    SCENE_SETTING(float, scaleInDuration) = 0.25f;

    // After the closing animation, and so not for an immediate `Hide`.
    Event<> OnPanelClosed;

    void Hide(bool immediate = false);

protected:
    void ShowAnimation();
    // False from the moment it begins to close.
    bool IsShowing() const { return isShowing; }

private:
    void HideAnimation();

    Tween fade;
    bool isShowing = false;
};

} // namespace tessivar
