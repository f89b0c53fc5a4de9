#include "ui/scene/PaintedWindow.h"

#include <QEvent>
#include <QQuickRenderTarget>

namespace tessivar {

PaintedWindow::PaintedWindow() {
    window.setSurfaceType(QSurface::RasterSurface);
    control.prepareThread(painter.Thread());
    for (const auto signal : {&QQuickRenderControl::sceneChanged, &QQuickRenderControl::renderRequested})
        connect(&control, signal, &window, &QWindow::requestUpdate);
    window.installEventFilter(this);
}

PaintedWindow::~PaintedWindow() {
    window.removeEventFilter(this);
    // The scene graph lets its nodes and pictures go on its own thread; the items go on this one.
    painter.Run([this] { control.invalidate(); });
}

bool PaintedWindow::Wanted() {
    // Qt takes the environment's choice of renderer only as its first window is made.
    const auto asked = QQuickWindow::sceneGraphBackend().isEmpty() ? qEnvironmentVariable("QT_QUICK_BACKEND")
                                                                   : QQuickWindow::sceneGraphBackend();
    return QQuickWindow::graphicsApi() == QSGRendererInterface::Software || asked.startsWith("software");
}

bool PaintedWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window && (event->type() == QEvent::UpdateRequest || event->type() == QEvent::Expose))
        Paint();
    return false;
}

void PaintedWindow::Paint() {
    if (!window.isExposed()) return;
    const QRect whole({0, 0}, window.size());
    if (store.size() != whole.size()) store.resize(whole.size());
    control.polishItems();
    store.beginPaint(whole);
    // The backing store keeps its picture from frame to frame, so the renderer draws only what changed.
    window.setRenderTarget(QQuickRenderTarget::fromPaintDevice(store.paintDevice()));
    painter.Run([this] {
        control.sync();
        control.render();
    });
    store.endPaint();
    store.flush(whole);
}

} // namespace tessivar
