#include "ui/art/ArtProvider.h"

#include "content/art/ArtManifest.h"
#include "platform/runtime/Assets.h"
#include "ui/art/ImageFilters.h"
#include "ui/art/SpritePainter.h"

#include <QUrl>
#include <QUrlQuery>

#include <algorithm>
#include <utility>

namespace tessivar {
namespace {

// Pictures that nothing shows any more are kept up to this many bytes; those still shown cost nothing to
// keep.
constexpr qsizetype UnshownBytes = qsizetype{12} << 20;
constexpr int LongestSide = 8192;
constexpr double GlowMargin = 0.08;

SpriteFinish ParseFinish(const QUrlQuery& query) {
    SpriteFinish finish;
    if (query.hasQueryItem("tint")) finish.tint = QColor('#' + query.queryItemValue("tint"));
    if (query.hasQueryItem("glow")) finish.glow = QColor('#' + query.queryItemValue("glow"));
    finish.greyscale = query.hasQueryItem("greyscale");
    return finish;
}

// The largest size of the sprite's shape within `bounds`, where a side of 0 or less is no bound.
// Held by the cache alone.
bool IsUnshown(const QImage& image) {
    return image.isDetached();
}

QSize FitWithin(QSize natural, QSize bounds) {
    if (bounds.width() <= 0 && bounds.height() <= 0) return natural;
    const auto limit = [](int side) { return side > 0 ? side : LongestSide; };
    return natural.scaled(limit(bounds.width()), limit(bounds.height()), Qt::KeepAspectRatio);
}

// The halo reaches across the whole picture, so a part of it is cut from the whole.
QImage PaintWithGlow(const SpritePainter& painter, QSize size, const QColor& glow, QRect part) {
    const int margin = static_cast<int>(std::min(size.width(), size.height()) * GlowMargin);
    QImage image =
        painter.Paint(size.shrunkBy({margin, margin, margin, margin})).copy({{-margin, -margin}, size});
    filters::AddGlow(image, glow, margin);
    return part == image.rect() ? image : image.copy(part);
}

} // namespace

ArtProvider::ArtProvider() : ArtProvider(Assets::Current().Root()) {}

ArtProvider::ArtProvider(std::filesystem::path assetsFolder)
    : QQuickImageProvider(Image), root(std::move(assetsFolder)) {}

ArtProvider::~ArtProvider() = default;

QImage ArtProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    const QString sprite = QUrl::fromPercentEncoding(id.section('?', 0, 0).toUtf8());
    const QSize natural = NaturalSize(sprite);
    if (size) *size = natural;
    return Render(sprite, FitWithin(natural, requestedSize), ParseFinish(QUrlQuery(id.section('?', 1))));
}

QSize ArtProvider::NaturalSize(const QString& sprite) {
    const std::scoped_lock lock(mutex);
    const SpritePainter* painter = PainterFor(sprite);
    return painter ? painter->NaturalSize() : QSize();
}

QImage ArtProvider::Render(const QString& sprite, QSize size, const SpriteFinish& finish, QRect part) {
    if (size.isEmpty()) return {};
    const QSize wanted = size;
    size = size.boundedTo({LongestSide, LongestSide});
    part = part.isNull() || size != wanted ? QRect({}, size) : part & QRect({}, size);
    if (part.isEmpty()) return {};
    const bool isTinted = finish.tint != Qt::white;
    if (!isTinted && !finish.greyscale) return Painted(sprite, size, finish.glow, part, Keep::Cached);

    // A finished picture is kept under its finish. It is made from the plain one, taken over where only the
    // cache holds it and copied where something shows it, and otherwise painted afresh and finished in place,
    // so that no picture is held twice.
    const QString key = KeyOf(sprite, size, finish, part);
    if (QImage kept = Kept(key); !kept.isNull()) return kept;
    QImage image = Painted(sprite, size, finish.glow, part, Keep::AsItIs);
    if (image.isNull()) return image;
    if (finish.greyscale) filters::Desaturate(image);
    if (isTinted) filters::Tint(image, finish.tint);
    Store(key, image);
    return image;
}

QImage ArtProvider::Stretched(const QString& sprite, QSize drawn, int border, QSize size,
                              const SpriteFinish& finish) {
    if (size.isEmpty()) return {};
    const QString key =
        QStringLiteral("stretched %1 %2 %3 ").arg(border).arg(size.width()).arg(size.height()) +
        KeyOf(sprite, drawn, finish, QRect({}, drawn));
    if (QImage kept = Kept(key); !kept.isNull()) return kept;
    QImage drawing = Render(sprite, drawn, finish);
    if (drawing.isNull()) return drawing;
    QImage image = filters::StretchBetweenCorners(drawing, border, size);
    Store(key, image);
    return image;
}

void ArtProvider::ForgetUnshown() {
    const std::scoped_lock lock(mutex);
    DropUnshown(false);
    for (auto& entry : kept)
        entry.second.isForgotten = true;
}

void ArtProvider::DropUnshown(bool onlyForgotten) {
    std::erase_if(kept, [&](const auto& entry) {
        return (!onlyForgotten || entry.second.isForgotten) && IsUnshown(entry.second.image);
    });
}

QString ArtProvider::KeyOf(const QString& sprite, QSize size, const QColor& glow, QRect part) {
    QString key = QStringLiteral("%1 %2 %3 ").arg(size.width()).arg(size.height()).arg(glow.rgba());
    if (part != QRect({}, size))
        key += QStringLiteral("part %1 %2 %3 %4 ")
                   .arg(part.x())
                   .arg(part.y())
                   .arg(part.width())
                   .arg(part.height());
    return key + sprite;
}

QString ArtProvider::KeyOf(const QString& sprite, QSize size, const SpriteFinish& finish, QRect part) {
    return QStringLiteral("%1 %2 ").arg(finish.tint.rgba()).arg(int{finish.greyscale}) +
           KeyOf(sprite, size, finish.glow, part);
}

// `Keep::AsItIs` takes a picture that only the cache holds out of it, to be changed in place.
QImage ArtProvider::Kept(const QString& key, Keep keep) {
    const std::scoped_lock lock(mutex);
    const auto found = kept.find(key);
    if (found == kept.end()) return {};
    found->second.lastUse = ++uses;
    found->second.isForgotten = false;
    if (keep == Keep::Cached || !IsUnshown(found->second.image)) return found->second.image;
    QImage image = std::move(found->second.image);
    kept.erase(found);
    return image;
}

// Every item that shows the same picture at the same size shares one copy of it: a picture that an item still
// holds is never dropped, so painting it again could only make a second copy.
void ArtProvider::Store(const QString& key, const QImage& image) {
    const std::scoped_lock lock(mutex);
    DropUnshown(true);
    kept.insert_or_assign(key, KeptImage{image, ++uses});
    qsizetype unshown = 0;
    for (const auto& entry : kept)
        if (IsUnshown(entry.second.image)) unshown += entry.second.image.sizeInBytes();
    while (unshown > UnshownBytes) {
        auto oldest = kept.end();
        for (auto at = kept.begin(); at != kept.end(); ++at)
            if (IsUnshown(at->second.image) &&
                (oldest == kept.end() || at->second.lastUse < oldest->second.lastUse))
                oldest = at;
        if (oldest == kept.end()) break;
        unshown -= oldest->second.image.sizeInBytes();
        kept.erase(oldest);
    }
}

// `Keep::AsItIs` caches nothing new, and hands back a picture of its own that may be changed in place.
QImage ArtProvider::Painted(const QString& sprite, QSize size, const QColor& glow, QRect part, Keep keep) {
    const QString key = KeyOf(sprite, size, glow, part);
    if (QImage kept = Kept(key, keep); !kept.isNull()) {
        if (keep == Keep::AsItIs) kept.detach();
        return kept;
    }

    QImage image;
    {
        const std::scoped_lock lock(mutex);
        const SpritePainter* painter = PainterFor(sprite);
        if (!painter || painter->NaturalSize().isEmpty()) return {};
        image = glow.alpha() > 0 ? PaintWithGlow(*painter, size, glow, part) : painter->Paint(size, part);
    }
    if (keep == Keep::Cached) Store(key, image);
    return image;
}

const SpritePainter* ArtProvider::PainterFor(const QString& sprite) {
    if (!std::exchange(manifestTried, true)) {
        try {
            manifest = std::make_unique<ArtManifest>(root);
            if (manifest->Figures().Count() == 0)
                qWarning("The icon package is not installed: run `npm ci` in %s", root.c_str());
        } catch (const std::exception& fault) {
            qWarning("%s", fault.what());
        }
    }
    if (!manifest) return nullptr;

    const auto [known, isNew] = painters.try_emplace(sprite);
    if (isNew) {
        if (auto recipe = manifest->Resolve(sprite.toStdString()))
            known->second = std::make_unique<SpritePainter>(std::move(*recipe), manifest->Figures());
    }
    return known->second.get();
}

} // namespace tessivar
