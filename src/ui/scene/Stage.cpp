#include "ui/scene/Stage.h"

#include <cmath>

#include <QGuiApplication>
#include <QInputMethod>
#include <QQmlEngine>
#include <QQuickWindow>

#include "ui/scene/SceneHost.h"

namespace tessivar {

Stage::Stage(QQuickWindow& window) {
    setParentItem(window.contentItem());
    setTransformOrigin(TopLeft);
    window.setColor(Qt::black);
    // Input method events go straight to the focused item.
    QCoreApplication::instance()->installEventFilter(this);
    connect(&window, &QWindow::widthChanged, this, &Stage::FitWindow);
    connect(&window, &QWindow::heightChanged, this, &Stage::FitWindow);
    connect(&window, &QWindow::screenChanged, this, &Stage::FitWindow);
    FitWindow();
}

Stage& Stage::Current() {
    return SceneHost::Current().GetStage();
}

Stage* Stage::create(QQmlEngine*, QJSEngine*) {
    QQmlEngine::setObjectOwnership(&Current(), QQmlEngine::CppOwnership);
    return &Current();
}

namespace {

// A tap anywhere commits the syllable that an input method is composing, so that a button tapped right after
// typing finds it in the field, and tapping elsewhere keeps it.
void CommitComposition(const QQuickWindow& window) {
    const auto* focus = window.activeFocusItem();
    if (focus && !focus->property("preeditText").toString().isEmpty())
        QGuiApplication::inputMethod()->commit();
}

bool IsInput(const QEvent& event) {
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::Wheel:
    case QEvent::KeyPress: return true;
    default: return false;
    }
}

} // namespace

bool Stage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window() && IsInput(*event)) OnInput();
    switch (event->type()) {
    case QEvent::KeyPress:
        if (const auto& press = static_cast<const QKeyEvent&>(*event);
            watched == window() && !press.isAutoRepeat())
            OnKey(static_cast<Qt::Key>(press.key()));
        break;
    case QEvent::MouseButtonPress:
        if (watched != window()) break;
        CommitComposition(*window());
        if (const auto& press = static_cast<const QMouseEvent&>(*event); press.button() == Qt::LeftButton)
            OnPress(press.scenePosition());
        break;
    case QEvent::TouchBegin:
        if (watched != window()) break;
        CommitComposition(*window());
        if (const auto& touch = static_cast<const QTouchEvent&>(*event); !touch.points().empty())
            OnPress(touch.points().front().scenePosition());
        break;
    case QEvent::InputMethod:
        // The filter sees every window's events; only this one's fields are followed.
        if (const auto* item = qobject_cast<const QQuickItem*>(watched); item && item->window() == window()) {
            OnInput();
            return IsEchoOfCommit(static_cast<const QInputMethodEvent&>(*event));
        }
        break;
    default: break;
    }
    return false;
}

// Qt commits a composition itself on a tap or as the focus moves, and then resets the input method. A Hangul
// engine on the desktop commits what it held as it resets, and so the same syllable arrives once more a
// moment later, in whichever field has the focus by then: that second one is dropped.
bool Stage::IsEchoOfCommit(const QInputMethodEvent& event) {
    // Such an event only hides the composition, before its commit.
    if (event.commitString().isEmpty() && event.preeditString().isEmpty()) return false;
    const bool commitOnly = event.preeditString().isEmpty() && !event.commitString().isEmpty();
    if (commitOnly && event.commitString() == committed) {
        committed.clear();
        return true;
    }
    committed = commitOnly && event.commitString() == composing ? event.commitString() : QString();
    composing = event.preeditString();
    return false;
}

void Stage::SetAmbientTime(double seconds) {
    if (seconds == ambientClock) return;
    ambientClock = seconds;
    Q_EMIT ambientClockChanged();
}

void Stage::FitWindow() {
    const QSizeF area = window()->size().expandedTo({1, 1});
    const qreal factor = std::min(area.width() / Reference.width(), area.height() / Reference.height());
    setScale(factor);
    for (QQuickItem* item : {static_cast<QQuickItem*>(this), &sceneLayer, &persistentLayer})
        item->setSize(area / factor);
    pixelScale = factor * window()->effectiveDevicePixelRatio();
    Q_EMIT pixelScaleChanged();
}

} // namespace tessivar
