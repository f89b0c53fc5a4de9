/*
 * Declares a sprite's QML properties, which share three change signals, and the hooks through
 * which the base class learns what to paint and how large.
 */
#pragma once

#include "ui/art/RasterItem.h"

#include <QColor>

namespace tessivar {

// Shows a sprite from the engine's ArtProvider. Scenes use it as Picture, whose file explains the properties.
class SpriteItem : public tessivar::RasterItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString sprite MEMBER sprite NOTIFY spriteChanged)
    Q_PROPERTY(QColor color MEMBER color NOTIFY colorChanged)
    Q_PROPERTY(QColor glow MEMBER glow NOTIFY lookChanged)
    Q_PROPERTY(bool greyscale MEMBER greyscale NOTIFY lookChanged)
    Q_PROPERTY(bool mirror MEMBER mirror NOTIFY lookChanged)
    Q_PROPERTY(FillMode fillMode MEMBER fillMode NOTIFY lookChanged)
    Q_PROPERTY(qreal corner MEMBER corner NOTIFY lookChanged)

public:
    enum FillMode { Fit, Crop, Stretch };
    Q_ENUM(FillMode)

    explicit SpriteItem(QQuickItem* parent = nullptr);

    Q_SIGNAL void spriteChanged();
    Q_SIGNAL void colorChanged();
    Q_SIGNAL void lookChanged();

private:
    QImage Paint() override;
    QSizeF ShownSize() const override;
    // The corner is given in the item's units, so scaling a finished picture would change its
    // size.
    bool MayScale() const override { return corner <= 0; }

    QString sprite;
    QColor color = Qt::white;
    QColor glow = Qt::transparent;
    bool greyscale = false;
    bool mirror = false;
    FillMode fillMode = Fit;
    // Above 0 it overrides fillMode, and the picture takes the item's whole size.
    qreal corner = 0;

    // Written by Paint and read by ShownSize; empty until a sprite has been found.
    QSize naturalSize;
};

} // namespace tessivar
