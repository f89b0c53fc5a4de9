#pragma once

#include <QImage>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace tessivar {

// An item that shows an image painted for the device pixels it covers. Nothing is painted until the item is
// visible, and a hidden item holds no picture, so a scene pays only for what it shows.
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
    // The picture at `ShownSize() * Density()` pixels, or a null image.
    virtual QImage Paint() = 0;
    // The picture's size in the item's units. It is centred on the item and cut to its bounds.
    virtual QSizeF ShownSize() const { return size(); }
    // Whether a slightly different size may be shown by scaling the picture.
    virtual bool MayScale() const { return false; }

    qreal Density() const;
    void Invalidate();

private:
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override;
    QRectF OnWholePixels(const QRectF& area) const;

    qreal pixelScale = 1;
    QImage image;
    bool imageIsStale = true;
    bool textureIsStale = false;
};

} // namespace tessivar
