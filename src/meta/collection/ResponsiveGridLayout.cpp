/*
 * Lays out the children in child order, row by row, with every measure derived from the item's own
 * size, so a resize is enough to rescale the grid.
 */
#include "meta/collection/ResponsiveGridLayout.h"

#include <cmath>

namespace tessivar {

void ResponsiveGridLayout::componentComplete() {
    QQuickItem::componentComplete();
    UpdateLayout();
}

void ResponsiveGridLayout::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size()) UpdateLayout();
}

void ResponsiveGridLayout::UpdateLayout() {
    if (size().isEmpty()) return;
    const QPointF padding(std::nearbyint(width() * paddingXRatio), std::nearbyint(height() * paddingYRatio));
    const double innerWidth = width() - 2 * padding.x();
    const double spacingX = innerWidth * spacingXRatio;
    // At a width of 1000 with the default settings, the padding is 20, the inner width 960 and the
    // gap 14.4, so a cell is (960 - 3 * 14.4) / 4 = 229.2 wide.
    const double cellWidth = (innerWidth - spacingX * (columns - 1)) / columns;
    const QSizeF cell(cellWidth, cellWidth * aspectRatio);
    const QSizeF pitch = cell + QSizeF(spacingX, cell.height() * spacingYRatio);

    int index = 0;
    for (auto* child : childItems()) {
        const auto [row, column] = std::div(index++, columns);
        child->setSize(cell);
        child->setPosition(padding + QPointF(column * pitch.width(), row * pitch.height()));
    }
}

} // namespace tessivar
