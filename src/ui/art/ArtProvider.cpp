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

constexpr qsizetype CacheBytes = qsizetype{32} << 20;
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
QSize FitWithin(QSize natural, QSize bounds) {
    if (bounds.width() <= 0 && bounds.height() <= 0) return natural;
    const auto limit = [](int side) { return side > 0 ? side : LongestSide; };
    return natural.scaled(limit(bounds.width()), limit(bounds.height()), Qt::KeepAspectRatio);
}

QImage PaintWithGlow(const SpritePainter& painter, QSize size, const QColor& glow) {
    const int margin = static_cast<int>(std::min(size.width(), size.height()) * GlowMargin);
    QImage image =
        painter.Paint(size.shrunkBy({margin, margin, margin, margin})).copy({{-margin, -margin}, size});
    filters::AddGlow(image, glow, margin);
    return image;
}

} // namespace

ArtProvider::ArtProvider() : ArtProvider(Assets::Current().Root()) {}

ArtProvider::ArtProvider(std::filesystem::path assetsFolder)
    : QQuickImageProvider(Image), root(std::move(assetsFolder)), cache(CacheBytes) {}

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

QImage ArtProvider::Render(const QString& sprite, QSize size, const SpriteFinish& finish) {
    if (size.isEmpty()) return {};
    QImage image = Painted(sprite, size.boundedTo({LongestSide, LongestSide}), finish.glow);
    if (finish.greyscale) filters::Desaturate(image);
    if (finish.tint != Qt::white) filters::Tint(image, finish.tint);
    return image;
}

// Tint and greyscale are cheap and often animated, so only what comes before them is cached.
QImage ArtProvider::Painted(const QString& sprite, QSize size, const QColor& glow) {
    const std::scoped_lock lock(mutex);
    const QString key =
        QStringLiteral("%1 %2 %3 ").arg(size.width()).arg(size.height()).arg(glow.rgba()) + sprite;
    if (const QImage* cached = cache.object(key)) return *cached;

    const SpritePainter* painter = PainterFor(sprite);
    if (!painter || painter->NaturalSize().isEmpty()) return {};
    QImage image = glow.alpha() > 0 ? PaintWithGlow(*painter, size, glow) : painter->Paint(size);
    cache.insert(key, new QImage(image), image.sizeInBytes());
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
