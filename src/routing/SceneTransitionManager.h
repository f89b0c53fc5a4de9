#pragma once

#include "platform/runtime/Singleton.h"
#include "ui/scene/SceneComponent.h"

namespace tessivar {

// The black overlay that hides a change of scene. It takes every tap while it shows, and fades away by
// itself when a scene has loaded behind it.
class SceneTransitionManager : public tessivar::SceneComponent, public Singleton<SceneTransitionManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Widget, overlay);
    SCENE_SETTING(float, fadeOutDuration) = 0.3f;
    SCENE_SETTING(float, fadeInDuration) = 0.4f;

    // Each of these ends the fade in progress, whose `onComplete` is then never called.
    void FadeOut(std::function<void()> onComplete = {}) {
        Fade(true, fadeOutDuration, std::move(onComplete));
    }
    void FadeIn(std::function<void()> onComplete = {}) { Fade(false, fadeInDuration, std::move(onComplete)); }
    void SetBlackImmediate() { Settle(true); }
    void SetClearImmediate() { Settle(false); }

    bool IsBlack() const { return black; }
    bool IsFading() const { return currentFade.IsActive(); }

private:
    void Awake() override;
    void Fade(bool toBlack, float seconds, std::function<void()> onComplete);
    void Settle(bool asBlack);

    Tween currentFade;
    bool black = false;
};

} // namespace tessivar
