#pragma once

#include "ui/scene/SceneComponent.h"
#include "ui/widgets/Convert.h"

namespace tessivar {

// A player's picture and base hit points, which reacts to hits and glows on that player's turn and while
// the base can be attacked. PlayerPortrait.qml draws it.
class PlayerPortraitView : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Picture, portraitImage);
    SCENE_REF(Label, hpText);
    SCENE_REF(ProgressBar, hpFill);
    SCENE_REF(Widget, turnIndicator);
    SCENE_REF(Panel, turnGlowImage);
    SCENE_REF(Panel, borderImage);
    SCENE_REF(Widget, shakeTarget);
    SCENE_REF(Panel, flashOverlay);
    SCENE_REF(Panel, targetableGlow);

    SCENE_SETTING(QString, defaultPortrait);
    SCENE_SETTING(QString, damageSound);
    SCENE_SETTING(QString, lowHpSound);
    SCENE_SETTING(int, maxHp) = 20;
    SCENE_SETTING(float, lowHpThreshold) = 0.5f;
    SCENE_SETTING(float, criticalHpThreshold) = 0.25f;
    SCENE_SETTING(QColor, hpNormalColor) = ToQt(Color{1, 1, 1});
    SCENE_SETTING(QColor, hpLowColor) = ToQt(Color{1, 0.3f, 0.3f});
    SCENE_SETTING(QColor, hpCriticalColor) = ToQt(Color{1, 0, 0});
    SCENE_SETTING(QColor, myTurnGlowColor) = ToQt(Color{0.4f, 1, 0.5f, 0.8f});
    SCENE_SETTING(QColor, enemyTurnGlowColor) = ToQt(Color{0.5f, 0.5f, 0.5f, 0.3f});
    SCENE_SETTING(bool, usePulseAnimation) = true;
    SCENE_SETTING(float, pulseDuration) = 0.8f;
    SCENE_SETTING(float, pulseMinAlpha) = 0.4f;
    SCENE_SETTING(float, shakeDuration) = 0.4f;
    SCENE_SETTING(float, shakeStrength) = 15;
    SCENE_SETTING(int, shakeVibrato) = 20;
    // Degrees by which each swing may turn from straight back.
    SCENE_SETTING(float, shakeRandomness) = 90;
    SCENE_SETTING(bool, useFlashEffect) = true;
    SCENE_SETTING(float, flashDuration) = 0.15f;
    SCENE_SETTING(int, flashCount) = 2;
    SCENE_SETTING(QColor, flashColor) = ToQt(Color{1, 0, 0, 0.5f});
    SCENE_SETTING(QColor, targetableColor) = ToQt(Color{1, 0.3f, 0.3f, 0.6f});
    SCENE_SETTING(bool, usePunchScale) = true;
    SCENE_SETTING(float, punchStrength) = 0.1f;
    SCENE_SETTING(float, punchDuration) = 0.2f;
    SCENE_SETTING(bool, animateHpChange) = true;
    SCENE_SETTING(float, hpChangeDuration) = 0.3f;

    // An empty path shows the default picture.
    void SetPortrait(std::string_view portrait);
    // A full base of this size, with no reaction. Call it before the match's first `SetHp`.
    void SetStartingHp(int hp);
    // A drop plays the hit reaction.
    void SetHp(int hp, bool animate = true);
    void SetHpImmediate(int hp);
    void SetMaxHp(int max);
    void SetMyTurn(bool myTurn);
    void SetTargetable(bool targetable);
    void PlayDamageEffect(int damage);
    void PlayHealEffect(int amount);

    int CurrentHp() const { return currentHp; }
    bool IsMyTurn() const { return isMyTurn; }

private:
    void Awake() override;

    float ShareOfMax(int hp) const { return static_cast<float>(hp) / static_cast<float>(maxHp); }
    void UpdateHpDisplay(bool animate);
    void ShowHp(int hp);
    void UpdateHpColor();
    void UpdateTurnIndicator();
    void Flash();

    int currentHp = 0;
    int displayedHp = 0;
    bool isMyTurn = false;
    Tween turnGlowTween, flashTween, hpTween, targetableTween;
};

} // namespace tessivar
