/*
 * Scales a root item so that the Reference area fits the window, and watches the window's input
 * before its items get it. FitWindow runs once at construction and again when the window's size or
 * screen changes. The event filter passes key presses to OnKey and ends text composition on a tap,
 * but consumes nothing.
 */
#include "platform/ui/scene/Stage.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QQmlEngine>
#include <QQuickWindow>

#include "platform/ui/scene/SceneHost.h"

namespace tessivar {

Stage::Stage(QQuickWindow& window) {
    // Comes first, because FitWindow reaches the window through this item.
    setParentItem(window.contentItem());
    setTransformOrigin(TopLeft);
    window.setColor(Qt::black);
    window.installEventFilter(this);
    connect(&window, &QWindow::widthChanged, this, &Stage::FitWindow);
    connect(&window, &QWindow::heightChanged, this, &Stage::FitWindow);
    // Another screen may have another pixel ratio, even at the same window size.
    connect(&window, &QWindow::screenChanged, this, &Stage::FitWindow);
    FitWindow();
}

Stage& Stage::Current() {
    return SceneHost::Current().GetStage();
}

Stage* Stage::create(QQmlEngine*, QJSEngine*) {
    // Without this the QML engine could take ownership and delete an object that C++ holds.
    QQmlEngine::setObjectOwnership(&Current(), QQmlEngine::CppOwnership);
    return &Current();
}

namespace {

// A tap anywhere ends the syllable that an input method is composing, so that a button tapped right after
// typing finds it in the field, and tapping elsewhere keeps it.
void CommitComposition(const QQuickWindow& window) {
    const auto* focus = window.activeFocusItem();
    if (focus && !focus->property("preeditText").toString().isEmpty())
        QGuiApplication::inputMethod()->commit();
}

} // namespace

bool Stage::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto& press = static_cast<const QKeyEvent&>(*event);
        if (!press.isAutoRepeat()) OnKey(static_cast<Qt::Key>(press.key()));
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin: CommitComposition(*window()); break;
    default: break;
    }
    return false;
}

void Stage::FitWindow() {
    // At least 1 by 1, as a factor of zero would break the division below.
    const QSizeF area = window()->size().expandedTo({1, 1});
    // The smaller ratio keeps all of Reference visible, and the other axis gains room. Were
    // Reference 1000 by 500, a 2000 by 1500 window would give a factor of 2 and a size of 1000 by
    // 750.
    const qreal factor = std::min(area.width() / Reference.width(), area.height() / Reference.height());
    setScale(factor);
    for (QQuickItem* item : {static_cast<QQuickItem*>(this), &sceneLayer, &persistentLayer})
        item->setSize(area / factor);
    pixelScale = factor * window()->effectiveDevicePixelRatio();
    Q_EMIT pixelScaleChanged();
}

} // namespace tessivar
