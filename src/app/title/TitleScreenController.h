#pragma once

#include "ui/scene/SceneComponent.h"

namespace tessivar {

class PointerArea;

// The title screen: the first touch anywhere leads to the lobby.
class TitleScreenController : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Link<PointerArea>, touchArea);
    SCENE_REF(Label, touchToStartText);
    SCENE_REF(Label, versionText);
    SCENE_REF(Label, seasonBadgeText);
    SCENE_SETTING(float, pulseMinAlpha) = 0.3f;
    SCENE_SETTING(float, pulseDuration) = 1.2f;

private:
    void Start() override;
    void AcceptTouch();

    Tween pulseTween;
    bool isTransitioning = false;
};

} // namespace tessivar
