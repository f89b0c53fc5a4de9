#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/runtime/Ease.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Routine.h"

namespace tessivar {

// Which value a tween changes, and whether it is still there.
struct TweenTarget {
    const void* object = nullptr;
    // Tells the values of one object apart.
    int channel = 0;
    std::function<bool()> exists;
};

// A value that can be tweened: a float, `Vec2`, `Vec3` or `Color`. Widget handles hand these out.
template <class T>
struct Property {
    TweenTarget target;
    std::function<T()> get;
    std::function<void(T)> set;
};

// A member of `owner` as a property. `changed` runs after each write.
template <class T>
Property<T> Field(const Owner& owner, T& value, std::function<void()> changed = {}) {
    return {{&value, 0, [life = owner.Life()] { return life.IsAlive(); }},
            [&value] { return value; },
            [&value, changed = std::move(changed)](T next) {
                value = next;
                if (changed) changed();
            }};
}

enum class LoopType { Restart, Yoyo };

struct Timeline;

// A handle to an animation, which plays from the moment it is made, on scaled time and out-quad unless
// told otherwise, until it completes, is killed or loses its target. Of two tweens that run on one
// property the newer wins, and the older only keeps its time. Awaiting one waits until it is over.
class Tween : public Awaitable<Tween> {
public:
    static constexpr int Forever = -1;

    Tween() = default;

    // From the value that the property has when the tween begins to move.
    template <class T>
    Tween(const Property<T>& property, std::type_identity_t<T> to, float seconds)
        : Tween(Along(property, seconds, [to](const T& from, float t) { return Lerp(from, to, t); })) {}

    // Sets the property to `path(start value, eased progress)`.
    template <class T, class Path>
    static Tween Along(const Property<T>& property, float seconds, Path path) {
        return Tween(property.target, seconds, [property, path]() -> Step {
            return [set = property.set, path, from = property.get()](float t) { set(path(from, t)); };
        });
    }

    // Calls `step` with the eased progress from 0 to 1.
    static Tween Over(const Owner& owner, float seconds, std::function<void(float)> step);

    // Like `Shake`, but no two alike: each swing heads back the way the last one came, turned by up to
    // `randomness` degrees either way. Its own source of chance leaves the runtime's to the game.
    template <class T>
    static Tween ShakeRandomly(const Property<T>& property, std::type_identity_t<T> strength, float seconds,
                               int vibrato, float randomness) {
        const auto path = RandomSwings(static_cast<float>(vibrato) * seconds, randomness);
        return Along(property, seconds,
                     [=](const T& from, float t) { return from + ScaledPerAxis(strength, PathAt(path, t)); })
            .SetEase(Ease::Linear);
    }

    // Swings out by `amount` and settles back. `vibrato` counts swings a second (two at least), and
    // `elasticity` is how far those that go the other way reach.
    template <class T>
    static Tween Punch(const Property<T>& property, std::type_identity_t<T> amount, float seconds,
                       int vibrato = 10, float elasticity = 1) {
        const float swings = static_cast<float>(vibrato) * seconds;
        return Along(
                   property, seconds,
                   [=](const T& from, float t) { return from + amount * PunchOffset(t, swings, elasticity); })
            .SetEase(Ease::Linear);
    }

    // Trembles by up to `strength` on each axis, dying down to where it began.
    template <class T>
    static Tween Shake(const Property<T>& property, std::type_identity_t<T> strength, float seconds,
                       int vibrato = 10) {
        const float swings = static_cast<float>(vibrato) * seconds;
        return Along(property, seconds,
                     [=](const T& from, float t) {
                         return from + ScaledPerAxis(strength, ShakeOffset(t, swings));
                     })
            .SetEase(Ease::Linear);
    }

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    // Plays on real time. Within a sequence, the sequence decides.
    Tween Unscaled() const;
    // Plays on ambient time, which rests while nothing happens. An endless tween on it is ambient motion
    // and does not itself keep the game from resting.
    Tween Ambient() const;
    // Also ends the tween when `owner` ends.
    Tween OwnedBy(const Owner& owner) const;
    // The callback runs only if `owner` is still there.
    Tween OnComplete(const Owner& owner, std::function<void()> callback) const;

    bool IsActive() const;
    // Stops where it is, without completing or calling back.
    void Kill() const;
    // Jumps to the end, with the callbacks on the way. An endless tween is killed.
    void Complete() const;
    // Kills the tweens of one target object, those inside sequences excepted.
    static void KillAllOf(const void* object);

    bool Park(Strand& waiter) const;

protected:
    explicit Tween(std::shared_ptr<Timeline> timeline) : timeline(std::move(timeline)) {}
    std::shared_ptr<Timeline> timeline;

private:
    friend class Sequence;
    using Step = std::function<void(float)>;

    Tween(TweenTarget target, float seconds, std::function<Step()> begin);

    static float PunchOffset(float t, float swings, float elasticity);
    static Vec3 ShakeOffset(float t, float swings);
    // Where a random shake stands at even steps of its time, from rest to rest, dying down.
    static std::vector<Vec3> RandomSwings(float swings, float randomness);
    static Vec3 PathAt(const std::vector<Vec3>& path, float t);
    static float ScaledPerAxis(float value, Vec3 by) { return value * by.x; }
    static Vec2 ScaledPerAxis(Vec2 value, Vec3 by) { return {value.x * by.x, value.y * by.y}; }
    static Vec3 ScaledPerAxis(Vec3 value, Vec3 by) {
        return {value.x * by.x, value.y * by.y, value.z * by.z};
    }
};

// Tweens and callbacks on one timeline, which ends with its owner. Fill it in the frame that makes it,
// and set each tween's delay and loops before adding it. An empty sequence still completes.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const Owner& owner);

    // After everything so far.
    Sequence Append(const Tween& tween) const;
    // Together with what was appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float atSeconds, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> callback) const;
    Sequence InsertCallback(float atSeconds, std::function<void()> callback) const;

    float Duration() const;
};

} // namespace tessivar
