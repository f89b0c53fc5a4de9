/*
 * Declares an item drawn from its size and five properties, whose change signals lead to a
 * repaint.
 */
#pragma once

#include "ui/art/RasterItem.h"

#include <QColor>

namespace tessivar {

// A rounded rectangle. Scenes use it as Box, whose file explains the properties.
class BoxItem : public tessivar::RasterItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color MEMBER color NOTIFY colorChanged)
    Q_PROPERTY(qreal shading MEMBER shading NOTIFY lookChanged)
    Q_PROPERTY(QColor borderColor MEMBER borderColor NOTIFY lookChanged)
    Q_PROPERTY(qreal borderWidth MEMBER borderWidth NOTIFY lookChanged)
    Q_PROPERTY(qreal radius MEMBER radius NOTIFY lookChanged)

public:
    explicit BoxItem(QQuickItem* parent = nullptr);

    // The property system emits these when a written value differs; assigning the members directly
    // would leave the old picture standing.
    Q_SIGNAL void colorChanged();
    Q_SIGNAL void lookChanged();

private:
    QImage Paint() override;

    QColor color = Qt::transparent;
    qreal shading = 0;
    QColor borderColor = Qt::transparent;
    // Has no effect while `borderColor` is fully transparent.
    qreal borderWidth = 2;
    qreal radius = 0;
};

} // namespace tessivar
