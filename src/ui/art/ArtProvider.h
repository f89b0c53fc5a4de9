#pragma once

#include <QColor>
#include <QImage>
#include <QQuickImageProvider>

#include <cstdint>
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

// Paints sprites (see ArtManifest for their paths), shares each among all that show it, and remembers the
// most recent of those that nothing shows any more. Picture items ask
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

    // A null image when there is no such sprite. With a `part` of the picture, only that part is painted and
    // held: what a cropped picture hides costs nothing.
    QImage Render(const QString& sprite, QSize size, const SpriteFinish& finish = {}, QRect part = {});

    // The sprite painted at `drawn`, then brought to `size` keeping its corners of `border` pixels.
    QImage Stretched(const QString& sprite, QSize drawn, int border, QSize size,
                     const SpriteFinish& finish = {});

    // Drops the pictures that nothing shows, when those kept are of no more use, as when a scene loads.
    void ForgetUnshown();

private:
    enum class Keep { Cached, AsItIs };

    const SpritePainter* PainterFor(const QString& sprite);
    QImage Painted(const QString& sprite, QSize size, const QColor& glow, QRect part, Keep keep);
    static QString KeyOf(const QString& sprite, QSize size, const QColor& glow, QRect part);
    static QString KeyOf(const QString& sprite, QSize size, const SpriteFinish& finish, QRect part);
    QImage Kept(const QString& key, Keep keep = Keep::Cached);
    void Store(const QString& key, const QImage& image);

    std::filesystem::path root;
    std::mutex mutex;
    std::unique_ptr<ArtManifest> manifest;
    bool manifestTried = false;
    std::map<QString, std::unique_ptr<SpritePainter>> painters;
    struct KeptImage {
        QImage image;
        std::uint64_t lastUse = 0;
    };
    std::map<QString, KeptImage> kept;
    std::uint64_t uses = 0;
};

} // namespace tessivar
