#pragma once

#include "platform/runtime/Event.h"
#include "ui/scene/SceneComponent.h"

namespace tessivar {

// Tosses a coin that lands on a result already decided: who plays first. It shows itself while it plays,
// and is hidden otherwise. CoinFlip.qml draws it.
class CoinFlipEffect : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Widget, coinTransform);
    SCENE_REF(Widget, resultLabel);
    // The length in the scene of one unit of the throw, which rises from 2 below the centre to 2 above.
    SCENE_SETTING(float, unitLength) = 150;
    SCENE_SETTING(int, flipCount) = 5;
    SCENE_SETTING(float, riseTime) = 0.4f;
    SCENE_SETTING(float, fallTime) = 0.6f;
    SCENE_SETTING(float, bounceHeight) = 0.3f;
    SCENE_SETTING(float, bounceTime) = 0.15f;
    SCENE_SETTING(float, resultHoldTime) = 1;
    SCENE_SETTING(float, fadeOutTime) = 0.3f;
    SCENE_SETTING(QString, coinFlipSound);
    SCENE_SETTING(QString, coinLandSound);
    SCENE_SETTING(bool, testOnStart) = false;
    SCENE_SETTING(bool, testIsFirst) = true;

    // Which face is up. The result label reads it too.
    SCENE_VALUE(bool, showsFirst, SetShowsFirst);

    // Also when it cannot start.
    Event<> OnFlipComplete;

    void PlayCoinFlip(bool isFirstPlayer);
    bool IsPlaying() const { return flipSequence.IsActive(); }
    void Stop();

private:
    void Awake() override;

    bool Activate();
    void AppendThrow(bool isFirstPlayer);
    void AppendBounce(float height, float seconds);
    void AppendResult();
    Tween MoveTo(float height, float seconds, Ease ease) const;

    Sequence flipSequence;
};

} // namespace tessivar
