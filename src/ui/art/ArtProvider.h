#pragma once

#include <QCache>
#include <QColor>
#include <QQuickImageProvider>

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>

namespace tessivar {

class ArtManifest;
class SpritePainter;

// What is done to a sprite after it is painted.
struct SpriteFinish {
    QColor tint = Qt::white;
    // A visible glow shrinks the sprite a little, so that the halo stays within the picture.
    QColor glow = Qt::transparent;
    bool greyscale = false;
};

// Paints sprites (see ArtManifest for their paths) and remembers the most recent ones. Picture items ask
// it directly; anything else that takes an image address can use
//   image://art/<sprite path>?tint=ffcc00&glow=80ffffff&greyscale
// where each option may be left out. Safe to call from Qt's image loading thread.
class ArtProvider : public QQuickImageProvider {
public:
    static constexpr const char* Name = "art";

    // Reads the assets of the current runtime. Nothing is loaded before the first request.
    ArtProvider();
    explicit ArtProvider(std::filesystem::path assetsFolder);
    ~ArtProvider() override;

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

    // The size that the sprite was designed at; empty when there is no such sprite.
    QSize NaturalSize(const QString& sprite);

    // A null image when there is no such sprite.
    QImage Render(const QString& sprite, QSize size, const SpriteFinish& finish = {});

private:
    const SpritePainter* PainterFor(const QString& sprite);
    QImage Painted(const QString& sprite, QSize size, const QColor& glow);

    std::filesystem::path root;
    std::mutex mutex;
    std::unique_ptr<ArtManifest> manifest;
    bool manifestTried = false;
    std::map<QString, std::unique_ptr<SpritePainter>> painters;
    QCache<QString, QImage> cache;
};

} // namespace tessivar
