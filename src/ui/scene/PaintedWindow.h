#pragma once

#include <QBackingStore>
#include <QObject>
#include <QQuickRenderControl>
#include <QQuickWindow>

#include "ui/scene/PaintingThread.h"

namespace tessivar {

// A window on the display drawn by the software renderer, for machines without a GPU. It draws as a virtual
// screen does, on a `PaintingThread`, rather than on Qt's software render loop, which paints on this thread
// and so hands its fills to Qt's pool. Input reaches the window and its items as in any other window; what
// is drawn goes to the display through a backing store, whenever the scene changes or the window is exposed.
class PaintedWindow : public QObject {
public:
    PaintedWindow();
    ~PaintedWindow() override;

    QQuickWindow& Window() { return window; }

    // Whether Qt Quick draws in software here, so that a window should be a `PaintedWindow`.
    static bool Wanted();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Paint();

    PaintingThread painter;
    QQuickRenderControl control;
    QQuickWindow window{&control};
    QBackingStore store{&window};
};

} // namespace tessivar
