#include "ui/art/BoxItem.h"

#include <QPainter>

#include <algorithm>

namespace tessivar {

BoxItem::BoxItem(QQuickItem* parent) : RasterItem(parent) {
    for (const auto changed : {&BoxItem::colorChanged, &BoxItem::lookChanged})
        connect(this, changed, this, &BoxItem::Invalidate);
}

QImage BoxItem::Paint() {
    QImage box((size() * Density()).toSize(), QImage::Format_ARGB32_Premultiplied);
    if (box.isNull()) return box;
    box.fill(Qt::transparent);

    QLinearGradient fill(0, 0, 0, box.height());
    fill.setColorAt(0, color.lighter(qRound(100 + 50 * shading)));
    fill.setColorAt(0.4, color);
    fill.setColorAt(1, color.darker(qRound(100 + 100 * shading)));

    const qreal line = borderColor.alpha() > 0 ? borderWidth * Density() : 0;
    const QRectF area = QRectF(box.rect()).adjusted(line / 2, line / 2, -line / 2, -line / 2);
    const qreal bend = std::min({radius * Density(), area.width() / 2, area.height() / 2});

    QPainter painter(&box);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(line > 0 ? QPen(borderColor, line) : QPen(Qt::NoPen));
    painter.setBrush(fill);
    painter.drawRoundedRect(area, bend, bend);
    return box;
}

} // namespace tessivar
