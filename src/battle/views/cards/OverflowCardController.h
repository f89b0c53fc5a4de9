#pragma once

#include "ui/scene/SceneComponent.h"

namespace tessivar {

struct CardDef;
class UnitInfoCardView;

// Shows a card that a full hand burnt, for a fixed time and one at a time. The battle has a reveal of its
// own for that; this one is seen in the OverflowCard scene. OverflowCard.qml draws it.
class OverflowCardController : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Link<UnitInfoCardView>, cardView);
    SCENE_REF(Widget, burnEffect);
    SCENE_SETTING(float, autoHideDelay) = 2.5f;
    SCENE_SETTING(QString, overflowSound);
    // Cues the scene's animation of the card going away.
    SCENE_VALUE(bool, discarding, SetDiscarding);

    void ShowOverflow(const CardDef& cardDef);
    Q_INVOKABLE void showCard(int cardId);
    void ForceHide();
    bool IsPlaying() const { return autoHide.IsRunning(); }

    // For the scene's animations to call as they end.
    Q_INVOKABLE void OnAppearComplete();
    Q_INVOKABLE void OnDiscardComplete();

private:
    void Awake() override { ForceHide(); }
    void OnDisable() override { autoHide.Stop(); }

    RoutineHandle autoHide;
};

} // namespace tessivar
