/*
 * Advances every playing effect once a frame and turns it into sprites. The static calls add and
 * remove entries in `plays`; LateUpdate ages each entry, works out every copy of every layer
 * afresh from that age and hands the visible ones to the ground or the air batch. No copy is
 * stored between frames: its delay, direction and size follow from its number and the play's
 * twist. A clip's pictures are painted when first needed and dropped once no play uses the clip.
 */
#include "battle/views/effects/EffectPlayer.h"

#include <QQmlEngine>

#include <algorithm>

#include "battle/views/clips/EffectClip.h"
#include "battle/views/effects/SpriteBatch.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Log.h"
#include "ui/art/ArtProvider.h"
#include "ui/camera/Camera.h"
#include "ui/scene/Stage.h"

namespace tessivar {
namespace {

// About as many reference pixels as a world unit covers on the boards.
constexpr float PaintedPixelsPerUnit = 100;
constexpr float FaintestOpacity = 0.02f;

// Evenly spread from 0 to 1 for any run of numbers. Effects leave the battle's random source alone.
float Scatter(int number, float step = 0.618034f) {
    // Keeps the fraction of the product: numbers 0, 1, 2 and 3 give 0, 0.618, 0.236 and 0.854, so
    // neighbours in number land far apart.
    return std::fmod(static_cast<float>(number) * step, 1.f);
}

// One copy of a layer at one moment.
struct Particle {
    // Refers into the clip, so a particle must not outlive it.
    const EffectLayer& layer;
    float progress;
    float direction; // degrees, counter-clockwise from the right
    // Factor on both the radius and the size, so a smaller copy also flies closer to the middle.
    float variation;

    QTransform Placement(const Projection& view, Vec3 origin, Vec3 place, int imageWidth) const {
        const float angle = direction + layer.orbit.At(progress);
        const float radius = layer.radius.At(progress) * variation;
        // The circle of copies lies along the world's z axis for flat and level layers, and faces
        // the viewer for the others.
        const Vec3 across = layer.flat || layer.level ? Vec3{0, 0, 1} : view.Up();
        const Vec3 point = Lerp(origin, place, layer.travel.At(progress)) +
                           Vec3{layer.x.At(progress) + radius * std::cos(angle * DegreesToRadians), 0, 0} +
                           across * (radius * std::sin(angle * DegreesToRadians)) +
                           view.Up() * layer.height.At(progress);

        float rotation = layer.rotation.At(progress);
        // Several copies each point along their own angle, a single one along its path on the
        // screen. The 90 is taken off because an unturned picture counts as pointing up. Where
        // origin and place coincide, atan2 gives 0 and the picture turns by -90.
        if (layer.aimed && layer.count > 1) {
            rotation += angle - 90;
        } else if (layer.aimed) {
            const Vec2 way = view.Project(place) - view.Project(origin);
            rotation += std::atan2(way.y, way.x) / DegreesToRadians - 90;
        }

        const QPointF centre = ToQt(view.Project(point));
        // Dividing by the image's width makes the drawn size independent of how finely it was
        // painted: size 2 at a view scale of 100 spans 200 pixels for any image.
        const float scale = layer.size * layer.scale.At(progress) * variation * view.ScaleAt(point) /
                            static_cast<float>(imageWidth);
        // QTransform applies the last call first: the picture is scaled, turned, flattened and
        // then moved. Flattening has to follow the turn, or the squeezed axis would turn with the
        // picture. A pitch of 30 degrees halves the height.
        QTransform placement = QTransform::fromTranslate(centre.x(), centre.y());
        if (layer.flat) placement.scale(1, std::sin(view.pitch * DegreesToRadians));
        return placement.rotate(AngleToQt(rotation)).scale(scale, scale * layer.stretch.At(progress));
    }
};

Particle ParticleOf(const EffectLayer& layer, int copy, float age, float twist) {
    // With a start of 0.1 and a stagger of 0.2, copy 0 begins at 0.1 and copy 1 at about 0.224.
    // Progress is below 0 before that and above 1 after the layer's life; LateUpdate skips both.
    const float delay = layer.start + layer.stagger * Scatter(copy);
    return {.layer = layer,
            .progress = (age - delay) / layer.life,
            .direction = twist + 360.f * static_cast<float>(copy) / static_cast<float>(layer.count),
            .variation = 1 - layer.variety * Scatter(copy, 0.754878f)};
}

} // namespace

void EffectPlayer::PlayAt(const EffectClip* clip, Vec3 place, std::optional<Vec3> origin) {
    auto* player = Find();
    if (!player || !clip) return;
    // Without an origin the effect starts at its place, so travel does not move it. The twist is 0
    // for the first play and about 222 degrees for the second.
    player->plays.push_back({clip, place, origin.value_or(place), 360 * Scatter(player->playsStarted++)});
}

void EffectPlayer::PlayFor(const void* owner, const EffectClip* clip, Vec3 place,
                           std::function<void()> onEnd) {
    auto* player = Find();
    if (!player || !clip) return;
    // Comes after the checks, so a null clip leaves the owner's earlier one running. PlayAt then
    // appends, which makes `back()` the new play.
    StopFor(owner);
    PlayAt(clip, place);
    player->plays.back().owner = owner;
    player->plays.back().onEnd = std::move(onEnd);
}

void EffectPlayer::StopFor(const void* owner) {
    // Plays from PlayAt have a null owner, so passing null here removes them.
    if (auto* player = Find())
        std::erase_if(player->plays, [owner](const Play& play) { return play.owner == owner; });
}

const std::vector<QImage>& EffectPlayer::ImagesOf(const EffectClip& clip) {
    const auto [entry, isNew] = images.try_emplace(&clip);
    if (!isNew) return entry->second;

    auto& art = dynamic_cast<ArtProvider&>(*qmlEngine(this)->imageProvider(ArtProvider::Name));
    for (const EffectLayer& layer : clip.layers) {
        const QString sprite = ToQt(layer.sprite);
        const QSize natural = art.NaturalSize(sprite);
        // A missing sprite still gets a null image, since LateUpdate pairs pictures and layers by
        // index.
        if (natural.isEmpty()) Log::Error("[BattleVFX] There is no sprite {0}", layer.sprite);
        const qreal pixels = layer.size * PaintedPixelsPerUnit * Stage::Current().scale();
        entry->second.push_back(
            natural.isEmpty()
                ? QImage()
                : art.Render(sprite, (natural * (pixels / natural.width())).expandedTo({2, 2})));
    }
    return entry->second;
}

void EffectPlayer::LateUpdate() {
    if (!camera || !groundBatch || !airBatch) return;
    SpriteBatch &ground = *groundBatch, &air = *airBatch;
    ground.Clear();
    air.Clear();
    const Projection view = camera->View();
    const auto toItem = QTransform::fromTranslate(camera->width() / 2, camera->height() / 2);

    for (Play& play : plays) {
        // Plays age only while the camera and both batches are set; until then they wait, and so
        // do their `onEnd` calls.
        play.age += Time::Delta();
        const std::vector<QImage>& pictures = ImagesOf(*play.clip);
        for (std::size_t index = 0; index < pictures.size(); ++index) {
            const EffectLayer& layer = play.clip->layers[index];
            const QImage& image = pictures[index];
            for (int copy = 0; copy < layer.count && !image.isNull(); ++copy) {
                const Particle particle = ParticleOf(layer, copy, play.age, play.twist);
                const float opacity = layer.opacity.At(particle.progress);
                if (particle.progress < 0 || particle.progress > 1 || opacity < FaintestOpacity) continue;
                const QTransform placement = particle.Placement(view, play.origin, play.place, image.width());
                (layer.flat ? ground : air).Add({image, placement * toItem, opacity});
            }
        }
    }
    const auto hasEnded = [](const Play& play) { return play.age > play.clip->Length(); };
    // The owners are told last, since they may stop or start clips.
    std::vector<std::function<void()>> ends;
    // The functions are copied out because a callback may add to or erase from `plays`, which
    // would break a loop over it. One whose play is stopped by an earlier callback is still
    // called.
    for (const Play& play : plays)
        if (hasEnded(play) && play.onEnd) ends.push_back(play.onEnd);
    for (const auto& end : ends)
        end();
    // A play started by a callback has age 0 and stays. Pictures are dropped after this, so a clip
    // that was restarted keeps its own.
    std::erase_if(plays, hasEnded);
    std::erase_if(images, [this](const auto& entry) {
        return std::ranges::none_of(plays, [&](const Play& play) { return play.clip == entry.first; });
    });
}

} // namespace tessivar
