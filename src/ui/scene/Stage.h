#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include "platform/runtime/Event.h"

class QInputMethodEvent;
class QJSEngine;
class QQmlEngine;

namespace tessivar {

// The area that scenes are laid out in. It is 1920 x 1080 reference pixels, grown in one direction to the
// window's shape and scaled to fill it.
class Stage : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Device pixels to a reference pixel.
    Q_PROPERTY(qreal pixelScale MEMBER pixelScale NOTIFY pixelScaleChanged)
    // `Time::AmbientNow()`, the one clock of ambient motion such as drifting specks and flickering flames.
    Q_PROPERTY(qreal ambientClock MEMBER ambientClock NOTIFY ambientClockChanged)

public:
    static constexpr QSizeF Reference{1920, 1080};

    explicit Stage(QQuickWindow& window);
    static Stage& Current();
    static Stage* create(QQmlEngine*, QJSEngine*);

    QQuickItem& SceneLayer() { return sceneLayer; }
    QQuickItem& PersistentLayer() { return persistentLayer; }

    // Every key press in the window, whichever item has the focus.
    Event<Qt::Key> OnKey;
    // Every touch, press, move of the pointer, wheel turn and key in the window.
    Event<> OnInput;
    // Every press of the left button or first touch in the window, with its place there, before any item
    // takes it.
    Event<QPointF> OnPress;

    Q_SIGNAL void pixelScaleChanged();
    Q_SIGNAL void ambientClockChanged();

    void SetAmbientTime(double seconds);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool IsEchoOfCommit(const QInputMethodEvent& event);
    void FitWindow();

    QQuickItem sceneLayer{this};
    QQuickItem persistentLayer{this};
    qreal pixelScale = 1;
    qreal ambientClock = 0;
    // What an input method composed last, and what it committed of that.
    QString composing, committed;
};

} // namespace tessivar
