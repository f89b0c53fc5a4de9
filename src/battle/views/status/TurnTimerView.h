/*
 * Declares a view without a clock of its own: Initialize sets up a turn and its mode, and repeated
 * calls of UpdateTime move the display on. The remaining time, the side on turn and the mode are
 * shared by both displays, and one blink tween serves whichever is in use.
 */
#pragma once

#include "ui/scene/SceneComponent.h"
#include "ui/widgets/Convert.h"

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

    // Seconds left at which the normal bar appears, and also the time that fills it.
    SCENE_SETTING(float, showThreshold) = 15;
    // In both modes, the seconds left from which the critical colour and the blink apply, 5 itself
    // included.
    SCENE_SETTING(float, criticalThreshold) = 5;
    // The time of one way, so a fade and its return take 1 s.
    SCENE_SETTING(float, blinkInterval) = 0.5f;
    SCENE_SETTING(float, appearDuration) = 0.3f;
    SCENE_SETTING(QColor, warningColor) = ToQt(Color{1, 0.8f, 0});
    SCENE_SETTING(QColor, criticalColor) = ToQt(Color{1, 0.2f, 0.2f});
    SCENE_SETTING(QColor, speedActiveColor) = ToQt(Color{0.3f, 0.85f, 1});
    SCENE_SETTING(QColor, speedInactiveColor) = ToQt(Color{0.4f, 0.4f, 0.4f});
    SCENE_SETTING(QColor, speedCriticalColor) = ToQt(Color{1, 0.25f, 0.25f});
    SCENE_SETTING(QColor, speedEnemyActiveColor) = ToQt(Color{1, 0.5f, 0.2f});

    // At the start of every turn.
    void Initialize(float turnSeconds, bool myTurn);
    // A negative time counts as 0.
    void UpdateTime(float remainingTime);
    void Hide();
    // The bars follow at the next UpdateTime, but the colours of the two labels change only in
    // Initialize.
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
    // Read once in Initialize and kept for the turn.
    bool isSpeedMode = false;
    Tween blinkTween, appearTween;
};

} // namespace tessivar
