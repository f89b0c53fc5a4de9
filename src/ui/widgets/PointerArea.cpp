/*
 * Turns mouse events into presses, long presses and taps. A press starts the `HoldCo` timer, and a
 * release, a lost grab or disabling stops it through `EndPress`.
 */
#include "ui/widgets/PointerArea.h"

namespace tessivar {

PointerArea::PointerArea(QQuickItem* parent) : SceneComponent(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
}

void PointerArea::mousePressEvent(QMouseEvent* event) {
    hold.Stop();
    held = false;
    SetPressed(true);
    if (holdSeconds > 0) hold = StartRoutine(HoldCo());
    OnPressed(event->scenePosition());
}

void PointerArea::mouseMoveEvent(QMouseEvent* event) {
    if (contains(event->position())) return;
    if (!holdsOutside) return EndPress();
    if (!pressed) return;
    // The timer runs on here, and sliding back in does not restore `pressed`.
    SetPressed(false);
    OnReleased();
}

void PointerArea::mouseReleaseEvent(QMouseEvent*) {
    // Read before `EndPress`, which clears `pressed`.
    const bool tapped = pressed && !held;
    EndPress();
    if (tapped) OnTap();
}

Routine PointerArea::HoldCo() {
    co_await RealSeconds(holdSeconds);
    held = true;
    OnLongPress();
}

void PointerArea::EndPress() {
    hold.Stop();
    if (!pressed) return;
    SetPressed(false);
    OnReleased();
}

} // namespace tessivar
