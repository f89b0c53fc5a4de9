#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <unordered_map>

#include <QImage>

#include "platform/runtime/Singleton.h"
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
    // The same, for an owner that shows one clip at a time: a clip it played before stops. `onEnd` is told
    // when the clip has run to its end, not when it is stopped, and is the one to stop it then.
    static void PlayFor(const void* owner, const EffectClip* clip, Vec3 place,
                        std::function<void()> onEnd = {});
    static void StopFor(const void* owner);
    int PlayingCount() const { return static_cast<int>(plays.size()); }
    bool IsPlaying(const EffectClip* clip) const {
        return std::ranges::any_of(plays, [clip](const Play& play) { return play.clip == clip; });
    }

private:
    struct Play {
        const EffectClip* clip;
        Vec3 place, origin;
        // Turns the copies' directions, so that no two plays look alike.
        float twist;
        float age = 0;
        const void* owner = nullptr;
        std::function<void()> onEnd;
    };

    void Awake() override { ClaimInstance(this); }
    void LateUpdate() override;
    const std::vector<QImage>& ImagesOf(const EffectClip& clip);

    std::vector<Play> plays;
    // The pictures of the layers of each clip that is playing, painted as it starts. The art cache keeps
    // those of a clip that has just ended for a while, so that it starts again quickly.
    std::unordered_map<const EffectClip*, std::vector<QImage>> images;
    int playsStarted = 0;
};

} // namespace tessivar
