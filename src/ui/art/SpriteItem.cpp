/*
 * Chooses the size, cut and finish of a sprite and has the engine's ArtProvider paint it. A change
 * of any property calls Invalidate. Paint then looks up the natural size before anything else,
 * because ShownSize fits the picture by it.
 */
#include "ui/art/SpriteItem.h"

#include "ui/art/ArtProvider.h"

#include <QQmlEngine>
#include <QQmlInfo>

namespace tessivar {

SpriteItem::SpriteItem(QQuickItem* parent) : RasterItem(parent) {
    for (const auto changed :
         {&SpriteItem::spriteChanged, &SpriteItem::colorChanged, &SpriteItem::lookChanged})
        connect(this, changed, this, &SpriteItem::Invalidate);
}

QImage SpriteItem::Paint() {
    const QQmlEngine* engine = qmlEngine(this);
    auto* art = engine ? dynamic_cast<ArtProvider*>(engine->imageProvider(ArtProvider::Name)) : nullptr;
    if (!art || sprite.isEmpty()) return {};

    // Kept in the member before ShownSize is called below; while it is empty, ShownSize falls back
    // to the item's own size.
    naturalSize = art->NaturalSize(sprite);
    if (naturalSize.isEmpty()) {
        qmlWarning(this) << "There is no sprite " << sprite;
        return {};
    }
    const QSize pixels = (ShownSize() * Density()).toSize();
    if (pixels.isEmpty()) return {};

    const SpriteFinish finish{color, glow, greyscale};
    if (corner > 0) {
        const QImage picture =
            art->Stretched(sprite, naturalSize * Density(), qRound(corner * Density()), pixels, finish);
        return mirror ? picture.mirrored(true, false) : picture;
    }
    QRect part = PartShown(pixels);
    if (!mirror) return art->Render(sprite, pixels, finish, part);
    // The flip comes after the cut, so the cut is taken from the opposite side: in a picture 100
    // pixels wide, columns 10 to 39 are rendered from columns 60 to 89.
    part.moveRight(pixels.width() - 1 - part.left());
    return art->Render(sprite, pixels, finish, part).mirrored(true, false);
}

QSizeF SpriteItem::ShownSize() const {
    if (fillMode == Stretch || corner > 0 || naturalSize.isEmpty() || size().isEmpty()) return size();
    return QSizeF(naturalSize)
        .scaled(size(), fillMode == Fit ? Qt::KeepAspectRatio : Qt::KeepAspectRatioByExpanding);
}

} // namespace tessivar
