#pragma once

#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace tessivar {

class ArtProvider;

// Shows a sprite painted for the pixels that it covers. Nothing is painted until the item is first visible,
// so a scene pays only for what it shows. Scenes use it through Picture.qml, which explains the properties.
class SpriteItem : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString sprite MEMBER sprite NOTIFY spriteChanged)
    Q_PROPERTY(QColor color MEMBER color NOTIFY colorChanged)
    Q_PROPERTY(QColor glow MEMBER glow NOTIFY lookChanged)
    Q_PROPERTY(bool greyscale MEMBER greyscale NOTIFY lookChanged)
    Q_PROPERTY(bool mirror MEMBER mirror NOTIFY lookChanged)
    Q_PROPERTY(FillMode fillMode MEMBER fillMode NOTIFY lookChanged)
    Q_PROPERTY(qreal corner MEMBER corner NOTIFY lookChanged)
    Q_PROPERTY(qreal pixelScale MEMBER pixelScale NOTIFY lookChanged)

public:
    enum FillMode { Fit, Crop, Stretch };
    Q_ENUM(FillMode)

    explicit SpriteItem(QQuickItem* parent = nullptr);

Q_SIGNALS:
    void spriteChanged();
    void colorChanged();
    void lookChanged();

protected:
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override;

private:
    void Invalidate();
    QImage Paint(ArtProvider& art);
    QSizeF ShownSize() const;

    QString sprite;
    QColor color = Qt::white;
    QColor glow = Qt::transparent;
    bool greyscale = false;
    bool mirror = false;
    FillMode fillMode = Fit;
    qreal corner = 0;
    qreal pixelScale = 1;

    QSize naturalSize;
    QImage image;
    bool imageIsStale = true;
    bool textureIsStale = false;
};

} // namespace tessivar
