#pragma once

#include "platform/runtime/Event.h"
#include "ui/scene/SceneComponent.h"

namespace tessivar {

// Takes the presses that nothing above it takes, and times a long press on the runtime's clock.
class PointerArea : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit PointerArea(QQuickItem* parent = nullptr);

    // With the place in the window, which `QQuickItem::mapFromScene` takes into any item.
    Event<QPointF> OnPressed;
    // After `holdSeconds` of real time. No tap follows it.
    Event<> OnLongPress;
    // Whenever a press ends, also when it slides off or a list takes it over for scrolling.
    Event<> OnReleased;
    // After `OnReleased`, for a short press that ended inside.
    Event<> OnTap;

    // 0 means that no press is long.
    SCENE_SETTING(float, holdSeconds) = 0;
    // A press that slides off still becomes a long press; it only no longer counts as pressed or as a tap.
    SCENE_SETTING(bool, holdsOutside) = false;
    SCENE_VALUE(bool, pressed, SetPressed);

private:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override { EndPress(); }
    void OnDisable() override { EndPress(); }

    Routine HoldCo();
    void EndPress();

    RoutineHandle hold;
    bool held = false;
};

} // namespace tessivar
