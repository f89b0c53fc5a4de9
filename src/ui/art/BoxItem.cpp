/*
 * Paints a rounded rectangle with a vertical gradient and an optional border, and shares the
 * picture among boxes that look alike. A changed property calls Invalidate, after which RasterItem
 * calls Paint at the next polish. Paint describes the box as a Look and searches the shared map
 * before it draws.
 */
#include "ui/art/BoxItem.h"

#include <QPainter>

#include <algorithm>
#include <compare>
#include <map>
#include <tuple>

namespace tessivar {
namespace {

struct Look {
    QSize pixels;
    QRgb color, borderColor;
    qreal shading, line, bend;

    // Looks that compare equal share a picture, so whatever affects the drawing has to be compared
    // here.
    auto operator<=>(const Look& other) const {
        return std::tuple(pixels.width(), pixels.height(), color, borderColor, shading, line, bend) <=>
               std::tuple(other.pixels.width(), other.pixels.height(), other.color, other.borderColor,
                          other.shading, other.line, other.bend);
    }
};

// The pictures that boxes show now. Boxes that look alike, as a screen's row of tiles do, share one; a
// picture that no box holds any more is dropped.
std::map<Look, QImage>& ShownBoxes() {
    // Has no lock: Paint is reached from updatePolish, which Qt Quick calls on the GUI thread.
    static std::map<Look, QImage> shown;
    return shown;
}

} // namespace

BoxItem::BoxItem(QQuickItem* parent) : RasterItem(parent) {
    for (const auto changed : {&BoxItem::colorChanged, &BoxItem::lookChanged})
        connect(this, changed, this, &BoxItem::Invalidate);
}

QImage BoxItem::Paint() {
    const QSize pixels = (size() * Density()).toSize();
    if (pixels.isEmpty()) return {};
    const qreal line = borderColor.alpha() > 0 ? borderWidth * Density() : 0;
    const Look look{pixels, color.rgba(), borderColor.rgba(), shading, line, radius * Density()};

    auto& shown = ShownBoxes();
    // A detached image has no holder but the map.
    std::erase_if(shown, [](const auto& entry) { return entry.second.isDetached(); });
    if (const auto found = shown.find(look); found != shown.end()) return found->second;

    QImage box(pixels, QImage::Format_ARGB32_Premultiplied);
    if (box.isNull()) return box;
    box.fill(Qt::transparent);

    QLinearGradient fill(0, 0, 0, box.height());
    // Shading 0 leaves one flat colour; shading 1 gives factors of 150 at the top and 200 at the
    // bottom, which is half as bright.
    fill.setColorAt(0, color.lighter(qRound(100 + 50 * shading)));
    fill.setColorAt(0.4, color);
    fill.setColorAt(1, color.darker(qRound(100 + 100 * shading)));

    // The pen is centred on the outline, so a line of 4 pixels needs an inset of 2 to stay within
    // the picture.
    const QRectF area = QRectF(box.rect()).adjusted(line / 2, line / 2, -line / 2, -line / 2);
    const qreal bend = std::min({look.bend, area.width() / 2, area.height() / 2});

    QPainter painter(&box);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(line > 0 ? QPen(borderColor, line) : QPen(Qt::NoPen));
    painter.setBrush(fill);
    painter.drawRoundedRect(area, bend, bend);
    // Copying a QImage that is still being painted on makes a deep copy, so the painter has to end
    // before the map and the caller can share one.
    painter.end();
    shown.emplace(look, box);
    return box;
}

} // namespace tessivar
