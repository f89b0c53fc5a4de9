#include "ui/art/RasterItem.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRendererInterface>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace tessivar {
namespace {

// A picture this small is painted twice as fine, so that it stays crisp between two pixels as it moves.
constexpr qreal SmallSide = 72;

bool IsCloseEnough(QSize painted, QSize wanted) {
    const auto serves = [](int have, int want) { return want <= have * 1.1 && want >= have * 0.75; };
    return serves(painted.width(), wanted.width()) && serves(painted.height(), wanted.height());
}

QRectF CentredIn(QSizeF inner, QSizeF outer) {
    return {{(outer.width() - inner.width()) / 2, (outer.height() - inner.height()) / 2}, inner};
}

} // namespace

qreal RenderedScale(const QQuickItem& item) {
    std::vector<float> scales;
    for (const QQuickItem* each = &item; each; each = each->parentItem())
        scales.push_back(static_cast<float>(each->scale()));
    float combined = 1;
    for (auto scale = scales.rbegin(); scale != scales.rend(); ++scale)
        combined *= *scale;
    return (item.window() ? item.window()->effectiveDevicePixelRatio() : 1) * combined;
}

QRectF OnWholePixels(const QQuickItem& item, const QRectF& area, qreal scale, QSize pixels) {
    const qreal ratio = item.window()->effectiveDevicePixelRatio();
    const QPointF origin = item.mapToScene(area.topLeft()) * ratio;
    const QPointF step = item.mapToScene(area.topLeft() + QPointF(1, 1)) * ratio - origin;
    const bool atScale = (step - QPointF(scale, scale)).manhattanLength() <= 1e-4;
    const bool covers = std::abs(scale * area.width() - pixels.width()) <= 0.5 &&
                        std::abs(scale * area.height() - pixels.height()) <= 0.5;
    if (!atScale || !covers) return area;
    return {area.topLeft() + (origin.toPoint() - origin) / scale, QSizeF(pixels) / RenderedScale(item)};
}

RasterItem::RasterItem(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    connect(this, &RasterItem::pixelScaleChanged, this, &RasterItem::Invalidate);
}

qreal RasterItem::Density() const {
    return std::max(width(), height()) * pixelScale <= SmallSide ? 2 * pixelScale : pixelScale;
}

QRect RasterItem::PartShown(QSize pixels) const {
    const QSizeF shown = ShownSize();
    if (shown.isEmpty()) return {};
    const QSizeF visible = shown.boundedTo(size());
    const QSizeF part(pixels.width() * visible.width() / shown.width(),
                      pixels.height() * visible.height() / shown.height());
    return {CentredIn(part, pixels).topLeft().toPoint(), part.toSize()};
}

void RasterItem::Invalidate() {
    imageIsStale = true;
    polish();
}

void RasterItem::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() == before.size()) return;
    if (!MayScale() || !IsCloseEnough(paintedSize, (ShownSize() * Density()).toSize()) ||
        !paintedPart.contains(PartShown(paintedSize)))
        Invalidate();
    update();
}

// A hidden item gives its picture back, so that the screens and overlays behind the one shown hold nothing;
// it is painted again, mostly from the art cache, before the frame that shows it.
void RasterItem::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange && data.window) {
        // Textures lost with the scene graph are made again from pictures painted anew before it draws.
        connect(data.window, &QQuickWindow::sceneGraphInvalidated, this, &RasterItem::Release,
                Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    } else if (change == ItemVisibleHasChanged) {
        if (!isVisible())
            Release();
        else if (imageIsStale)
            polish();
    }
}

void RasterItem::Release() {
    if (!std::exchange(hasPicture, false)) return;
    image = QImage();
    imageIsStale = true;
    if (isVisible()) polish();
    update();
}

void RasterItem::updatePolish() {
    if (!isVisible() || !std::exchange(imageIsStale, false)) return;
    image = Paint();
    hasPicture = !image.isNull();
    paintedSize = (ShownSize() * Density()).toSize();
    paintedPart = PartShown(paintedSize);
    textureIsStale = true;
    update();
    Q_EMIT painted();
}

QSGNode* RasterItem::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
    const QSizeF shown = ShownSize();
    if (!hasPicture || shown.isEmpty() || (!node && image.isNull())) {
        // Without a node, a texture made and let go of has been lost with it.
        if (hasPicture && !shown.isEmpty())
            QMetaObject::invokeMethod(this, &RasterItem::Release, Qt::QueuedConnection);
        delete node;
        return nullptr;
    }

    auto* picture = node ? static_cast<QSGImageNode*>(node) : window()->createImageNode();
    if (std::exchange(textureIsStale, false) || !node) {
        picture->setTexture(window()->createTextureFromImage(image));
        picture->setOwnsTexture(true);
        // The software renderer draws from the image itself, which the art cache shares.
        if (window()->rendererInterface()->graphicsApi() != QSGRendererInterface::Software) image = QImage();
    }
    const QRectF area = CentredIn(shown.boundedTo(size()), size());
    picture->setRect(OnWholePixels(*this, area, pixelScale, (area.size() * pixelScale).toSize()));
    picture->setSourceRect(PartShown(paintedSize).translated(-paintedPart.topLeft()));
    picture->setFiltering(QSGTexture::Linear);
    return picture;
}

} // namespace tessivar
