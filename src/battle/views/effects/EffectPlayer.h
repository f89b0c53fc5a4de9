#pragma once

#include <optional>
#include <unordered_map>

#include <QImage>

#include "ui/scene/SceneComponent.h"

namespace tessivar {

class Camera;
class SpriteBatch;
struct EffectClip;
struct EffectLayer;

// Plays any number of effect clips at places in the world. A clip must outlive the player.
class EffectPlayer : public tessivar::SceneComponent, public Singleton<EffectPlayer> {
    Q_OBJECT
    QML_ELEMENT

public:
    using SceneComponent::SceneComponent;

    SCENE_REF(Link<Camera>, camera);
    // One lies under the figures and one over them. Both have the camera's geometry.
    SCENE_REF(Link<SpriteBatch>, groundBatch);
    SCENE_REF(Link<SpriteBatch>, airBatch);

    // Nothing happens without a clip or a player. Layers that travel start from `origin`.
    static void PlayAt(const EffectClip* clip, Vec3 place, std::optional<Vec3> origin = {});
    static void StopAt(Vec3 place);
    // Paints the clip's sprites now, so that its first frame need not.
    void Preload(const EffectClip& clip);
    int PlayingCount() const { return static_cast<int>(plays.size()); }

private:
    struct Play {
        const EffectClip* clip;
        Vec3 place, origin;
        // Turns the copies' directions, so that no two plays look alike.
        float twist;
        float age = 0;
    };

    void Awake() override { ClaimInstance(this); }
    void LateUpdate() override;
    const QImage& ImageOf(const EffectLayer& layer);

    std::vector<Play> plays;
    std::unordered_map<const EffectLayer*, QImage> images;
    int playsStarted = 0;
};

} // namespace tessivar
