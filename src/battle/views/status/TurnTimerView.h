#pragma once

#include "ui/scene/SceneComponent.h"

namespace tessivar {

// Shows the time that it is fed: one bar in a turn's last seconds or, in speed mode, both players' bars all
// the time. TurnTimer.qml draws it.
class TurnTimerView : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Widget, container);
    SCENE_REF(ProgressBar, fillBar);
    SCENE_REF(Label, timeText);
    SCENE_REF(Widget, speedTimerContainer);
    SCENE_REF(ProgressBar, myFillBar);
    SCENE_REF(Label, myTimeText);
    SCENE_REF(Label, myLabel);
    SCENE_REF(ProgressBar, enemyFillBar);
    SCENE_REF(Label, enemyTimeText);
    SCENE_REF(Label, enemyLabel);

    SCENE_SETTING(float, showThreshold) = 15;
    SCENE_SETTING(float, criticalThreshold) = 5;
    SCENE_SETTING(float, blinkInterval) = 0.5f;
    SCENE_SETTING(float, appearDuration) = 0.3f;

    // At the start of every turn.
    void Initialize(float turnSeconds, bool myTurn);
    void UpdateTime(float remainingTime);
    void Hide();
    void SetMyTurn(bool myTurn);
    Color GetNormalTimeColor() const;

private:
    void Awake() override { Hide(); }
    void OnDisable() override {
        appearTween.Kill();
        StopBlinking();
    }

    bool IsCritical() const { return currentTime <= criticalThreshold; }
    std::string SecondsText() const;
    void UpdateNormalMode();
    void UpdateSpeedMode();
    void HideNormalBar();
    void UpdateBlink(const ProgressBar& bar);
    void StopBlinking();

    float maxTime = 1;
    float currentTime = 0;
    bool isMyTurn = false;
    bool isSpeedMode = false;
    Tween blinkTween, appearTween;
};

} // namespace tessivar
