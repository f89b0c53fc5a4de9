/*
 * Paints a sprite into an image and shows it as a textured node. A changed property marks the
 * image stale and asks for a polish; updatePolish paints it through the engine's ArtProvider, and
 * updatePaintNode uploads it and places it in the item. Two flags carry the work along:
 * imageIsStale until it is painted, textureIsStale until it is uploaded. A change of size alone
 * often just rescales the existing texture.
 */
#include "platform/ui/art/SpriteItem.h"

#include "platform/ui/art/ArtProvider.h"
#include "platform/ui/art/ImageFilters.h"

#include <QQmlEngine>
#include <QQmlInfo>
#include <QQuickWindow>
#include <QSGImageNode>

#include <utility>

namespace tessivar {
namespace {

// While a size is animated, the picture is scaled and only now and then painted afresh.
bool IsCloseEnough(QSize painted, QSize wanted) {
    // A picture 100 pixels wide serves widths from 75 to 110.
    const auto serves = [](int have, int want) { return want <= have * 1.1 && want >= have * 0.75; };
    return serves(painted.width(), wanted.width()) && serves(painted.height(), wanted.height());
}

QRectF CentredIn(QSizeF inner, QSizeF outer) {
    return {{(outer.width() - inner.width()) / 2, (outer.height() - inner.height()) / 2}, inner};
}

} // namespace

SpriteItem::SpriteItem(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    for (const auto changed :
         {&SpriteItem::spriteChanged, &SpriteItem::colorChanged, &SpriteItem::lookChanged})
        connect(this, changed, this, &SpriteItem::Invalidate);
}

void SpriteItem::Invalidate() {
    imageIsStale = true;
    // Qt polishes once before the next frame, so several changes together cost one painting.
    polish();
}

void SpriteItem::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() == before.size()) return;
    // Scaling the old picture would scale its corners too, so with corners each new size is
    // painted.
    if (corner > 0 || !IsCloseEnough(image.size(), (ShownSize() * pixelScale).toSize())) Invalidate();
    update();
}

void SpriteItem::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    // While hidden, updatePolish returns early and leaves the flag set, so the item must ask again
    // when shown.
    if (change == ItemVisibleHasChanged && imageIsStale) polish();
}

void SpriteItem::updatePolish() {
    if (!isVisible() || !std::exchange(imageIsStale, false)) return;
    const QQmlEngine* engine = qmlEngine(this);
    auto* art = engine ? dynamic_cast<ArtProvider*>(engine->imageProvider(ArtProvider::Name)) : nullptr;
    image = art && !sprite.isEmpty() ? Paint(*art) : QImage();
    if (mirror) image.mirror(true, false);
    textureIsStale = true;
    update();
}

QImage SpriteItem::Paint(ArtProvider& art) {
    // Must come before ShownSize, which reads it for Fit and Crop.
    naturalSize = art.NaturalSize(sprite);
    if (naturalSize.isEmpty()) {
        qmlWarning(this) << "There is no sprite " << sprite;
        return {};
    }
    const SpriteFinish finish{color, glow, greyscale};
    const QSize pixels = (ShownSize() * pixelScale).toSize();
    if (corner <= 0 || pixels.isEmpty()) return art.Render(sprite, pixels, finish);
    // Painted at natural size first, then stretched to the item. The corner is measured in pixels
    // of the image: 12 at a pixelScale of 2 is 24.
    return filters::StretchBetweenCorners(art.Render(sprite, naturalSize * pixelScale, finish),
                                          qRound(corner * pixelScale), pixels);
}

// The size of the whole sprite in the item's units; with Crop it is larger than the item.
QSizeF SpriteItem::ShownSize() const {
    // For a 200 by 100 sprite in a 100 by 100 item, Fit gives 100 by 50 and Crop 200 by 100.
    if (fillMode == Stretch || corner > 0 || naturalSize.isEmpty()) return size();
    return QSizeF(naturalSize)
        .scaled(size(), fillMode == Fit ? Qt::KeepAspectRatio : Qt::KeepAspectRatioByExpanding);
}

QSGNode* SpriteItem::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
    const QSizeF shown = ShownSize();
    if (image.isNull() || shown.isEmpty()) {
        delete node;
        return nullptr;
    }

    auto* picture = node ? static_cast<QSGImageNode*>(node) : window()->createImageNode();
    // A new node needs a texture even if the image has not changed, as after the item was empty
    // for a while. The node owns its texture, so replacing it frees the old one.
    if (std::exchange(textureIsStale, false) || !node) {
        picture->setTexture(window()->createTextureFromImage(image));
        picture->setOwnsTexture(true);
    }
    const QSizeF visible = shown.boundedTo(size());
    // Measured against the image's own size, which may differ from the shown one. A 200 by 100
    // image cropped to 100 by 100 gives a source of 100 by 100, starting at x = 50.
    const QSizeF source(image.width() * visible.width() / shown.width(),
                        image.height() * visible.height() / shown.height());
    picture->setRect(CentredIn(visible, size()));
    picture->setSourceRect(CentredIn(source, image.size()).toRect());
    picture->setFiltering(QSGTexture::Linear);
    return picture;
}

} // namespace tessivar
