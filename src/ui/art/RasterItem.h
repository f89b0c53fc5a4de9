#pragma once

#include <QImage>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace tessivar {

// Device pixels to one of `item`'s units, as the software renderer composes them: in single precision, so
// that it differs from the exact scale in the eighth digit. That is enough for the raster engine, which
// copies a picture only at a scale of exactly one, to resample one that is meant to be copied, pixel by
// pixel; sized by this scale, it is copied.
qreal RenderedScale(const QQuickItem& item);

// Where a picture of `pixels`, made for `scale` device pixels to one of `item`'s units, is copied one pixel
// for one over `area` instead of resampled: nudged onto whole pixels and sized by `RenderedScale`. That holds
// where the item stands upright at that scale; elsewhere it is `area`. Sharper, and several times faster
// without a GPU.
QRectF OnWholePixels(const QQuickItem& item, const QRectF& area, qreal scale, QSize pixels);

// An item that shows an image painted for the device pixels it covers. Nothing is painted until the item is
// visible, and a hidden item holds no picture, so a scene pays only for what it shows. Where the scene graph
// draws with a GPU, the item lets go of its image once the texture is made of it, and paints it again, mostly
// from the art cache, if the texture is lost.
class RasterItem : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS
    // Device pixels to one of the item's units.
    Q_PROPERTY(qreal pixelScale MEMBER pixelScale NOTIFY pixelScaleChanged)

public:
    explicit RasterItem(QQuickItem* parent = nullptr);

    Q_SIGNAL void pixelScaleChanged();
    // The picture was painted anew, and shows from the frame that is being prepared.
    Q_SIGNAL void painted();

protected:
    // The picture at `ShownSize() * Density()` pixels, cut to `PartShown()` of it; or a null image.
    virtual QImage Paint() = 0;
    // The picture's size in the item's units. It is centred on the item and cut to its bounds.
    virtual QSizeF ShownSize() const { return size(); }
    // Whether a slightly different size may be shown by scaling the picture.
    virtual bool MayScale() const { return false; }

    qreal Density() const;
    // The part of a picture of `pixels` for the shown size that lies within the item's bounds.
    QRect PartShown(QSize pixels) const;
    void Invalidate();

private:
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override;
    void Release();

    qreal pixelScale = 1;
    // Null once a texture holds it.
    QImage image;
    bool hasPicture = false;
    // The whole picture's pixels, of which the image is `paintedPart`.
    QSize paintedSize;
    QRect paintedPart;
    bool imageIsStale = true;
    bool textureIsStale = false;
};

} // namespace tessivar
