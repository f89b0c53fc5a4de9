#include "battle/views/world/SceneryBand.h"

#include <QQuickWindow>

#include <cmath>

#include "platform/runtime/SceneManager.h"
#include "ui/art/RasterItem.h"
#include "ui/camera/Camera.h"

namespace tessivar {

void SceneryBand::Awake() {
    camera = FindComponent<Camera>();
    // The world items move when the camera tells them to; the band is measured afterwards, before drawing.
    if (camera) camera->OnChanged.Subscribe(*this, [this] { polish(); });
    for (auto* picture : findChildren<RasterItem*>())
        connect(picture, &RasterItem::painted, this, &SceneryBand::TakePicture);
    polish();
}

void SceneryBand::geometryChange(const QRectF& now, const QRectF& before) {
    SceneComponent::geometryChange(now, before);
    TakePicture();
}

// Before the frame is drawn: the picture is taken as the band looks in that frame.
void SceneryBand::TakePicture() {
    if (QQuickItem* picture = still.Item()) QMetaObject::invokeMethod(picture, "scheduleUpdate");
}

void SceneryBand::updatePolish() {
    const QQuickItem* all = scenery.Item();
    QQuickItem* space = parentItem();
    if (!all || !space || !window()) return;
    QRectF covered;
    for (const QQuickItem* child : all->childItems())
        if (child->isVisible()) covered |= child->mapRectToItem(space, child->boundingRect());
    // On whole device pixels, and one more at each edge, which a picture drawn in perspective blurs into.
    const qreal ratio = window()->effectiveDevicePixelRatio();
    const QRectF onScreen = space->mapRectToScene(covered);
    const qreal top = (std::floor(onScreen.top() * ratio) - 2) / ratio;
    const qreal bottom = (std::ceil(onScreen.bottom() * ratio) + 2) / ratio;
    const QPointF from = space->mapFromScene({onScreen.left(), top});
    const QPointF to = space->mapFromScene({onScreen.left(), bottom});
    const qreal first = std::max(from.y(), 0.0);
    setPosition({0, first});
    setSize({space->width(), std::max(std::min(to.y(), space->height()) - first, 0.0)});
    TakePicture();
}

} // namespace tessivar
