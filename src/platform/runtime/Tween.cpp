/*
 * Fills in and steers the timelines that the runtime's Tweener plays. A Tween is a handle that
 * shares its Timeline with its copies, so the chained setters change that one object and return
 * another handle to it. A Sequence is the same kind of handle over a timeline of parts, each
 * placed at a start time. The punch and shake functions turn progress into an offset, which fades
 * to nothing at the end.
 */
#include "platform/runtime/Tween.h"

#include "platform/runtime/Random.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Tweener.h"

namespace tessivar {

Tween::Tween(TweenTarget target, float seconds, std::function<Step()> begin)
    : timeline(Runtime::Current().Tweens().Create()) {
    timeline->target = std::move(target);
    timeline->seconds = std::max(seconds, 0.f);
    // Only stored here. The Tweener calls it when the tween first moves, after any delay, and a
    // property's start value is read then.
    timeline->begin = std::move(begin);
}

Tween Tween::Over(const Owner& owner, float seconds, std::function<void(float)> step) {
    // With an empty target it competes with no other tween and KillAllOf passes it by; the owner
    // alone ties it to something that can go away.
    return Tween(TweenTarget{}, seconds, [step = std::move(step)] { return step; }).OwnedBy(owner);
}

Tween Tween::SetEase(Ease ease) const {
    if (timeline) timeline->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (timeline) timeline->delay = std::max(seconds, 0.f);
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    if (!timeline) return *this;
    // Zero, and negative counts other than Forever, play one loop just as 1 does.
    timeline->loops = count;
    timeline->loopType = type;
    return *this;
}

Tween Tween::Unscaled() const {
    if (timeline) timeline->timeBase = TimeBase::Real;
    return *this;
}

Tween Tween::Ambient() const {
    if (timeline) timeline->timeBase = TimeBase::Ambient;
    return *this;
}

Tween Tween::OwnedBy(const Owner& owner) const {
    if (!timeline) return *this;
    timeline->owner = owner.Life();
    timeline->owned = true;
    return *this;
}

Tween Tween::OnComplete(const Owner& owner, std::function<void()> callback) const {
    if (!timeline) return *this;
    // Replaces any earlier callback. This owner may differ from the one that ends the tween, so
    // its life is checked at the moment of the call.
    timeline->onComplete = [life = owner.Life(), callback = std::move(callback)] {
        if (life.IsAlive() && callback) callback();
    };
    return *this;
}

bool Tween::IsActive() const {
    return timeline && timeline->IsLive();
}

void Tween::Kill() const {
    if (timeline) timeline->End();
}

void Tween::Complete() const {
    // The copy keeps the timeline alive even if a callback on the way drops this handle.
    if (IsActive()) Runtime::Current().Tweens().Complete(std::shared_ptr(timeline));
}

void Tween::KillAllOf(const void* object) {
    Runtime::Current().Tweens().KillAllOf(object);
}

bool Tween::Park(Strand& waiter) const {
    // A tween that is over wakes nobody any more, so the waiter is not added and false says so.
    if (!IsActive()) return false;
    timeline->waiters.push_back(waiter.shared_from_this());
    return true;
}

float Tween::PunchOffset(float t, float swings, float elasticity) {
    // With 10 swings the first peak is at t = 0.05, where the sine is 1 and 0.95 / 0.95 gives
    // exactly 1. The next, near t = 0.15, reaches about -0.89 before elasticity.
    const float count = std::max(std::round(swings), 2.f);
    // Scaled so that the first swing reaches about the full amount.
    const float offset = std::sin(t * count * Pi) * (1 - t) / (1 - 0.5f / count);
    return offset < 0 ? offset * elasticity : offset;
}

// Unrelated frequencies look like chance, and leave the runtime's random source to the game.
Vec3 Tween::ShakeOffset(float t, float swings) {
    const float angle = t * std::max(swings, 2.f) * Pi;
    return Vec3{std::sin(angle), std::sin(angle * 1.37f), std::sin(angle * 0.73f)} * (1 - t);
}

std::vector<Vec3> Tween::RandomSwings(float swings, float randomness) {
    static Random chance(0x5EED5EED);
    const auto uniform = [](float from, float to) {
        return from + (to - from) * static_cast<float>(chance.Next() >> 40) / static_cast<float>(1 << 24);
    };
    // The path gets count + 1 points, with rest at both ends. For 4 swings the three between them
    // have reaches of 0.75, 0.5 and 0.25.
    const int count = std::max(static_cast<int>(std::lround(swings)), 2);
    std::vector<Vec3> path{Vec3{}};
    float heading = uniform(0, 360);
    for (int swing = 1; swing < count; ++swing) {
        const float rise = uniform(-randomness, randomness) / 2 * DegreesToRadians;
        const float way = heading * DegreesToRadians;
        const float reach = 1 - static_cast<float>(swing) / static_cast<float>(count);
        path.push_back(Vec3{std::cos(way) * std::cos(rise), std::sin(way) * std::cos(rise), std::sin(rise)} *
                       reach);
        heading += 180 + uniform(-randomness, randomness);
    }
    path.push_back(Vec3{});
    return path;
}

Vec3 Tween::PathAt(const std::vector<Vec3>& path, float t) {
    const float place = Clamp01(t) * static_cast<float>(path.size() - 1);
    // Stops at the last pair, so that t = 1 still has a point after it: with 5 points place is 4,
    // before is 3 and the fraction is 1. The path needs at least two points, which RandomSwings
    // ensures.
    const auto before = std::min(static_cast<std::size_t>(place), path.size() - 2);
    return Lerp(path[before], path[before + 1], place - static_cast<float>(before));
}

Sequence::Sequence(const Owner& owner) : Tween(Runtime::Current().Tweens().Create()) {
    OwnedBy(owner);
}

Sequence Sequence::Append(const Tween& tween) const {
    // Remembers the present end, where a following Join starts too. After a 1 s Append and a 2 s
    // Join, the next Append starts at 2.
    timeline->lastAppended = timeline->seconds;
    return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    return Insert(static_cast<float>(timeline->lastAppended), tween);
}

Sequence Sequence::Insert(float atSeconds, const Tween& tween) const {
    if (!tween.timeline) return *this;
    // The Tweener no longer plays it as a root and drops it from its list; the part made below
    // keeps it alive.
    tween.timeline->nested = true;
    auto& parts = timeline->parts;
    const double start = atSeconds;
    // Parts stay sorted by start, equal starts in the order they were added. Show depends on this
    // order.
    parts.insert(std::ranges::upper_bound(parts, start, {}, &Timeline::Part::start), {start, tween.timeline});
    // The length is taken now, so a delay or loops set on the tween later would not lengthen the
    // sequence.
    timeline->seconds = std::max(timeline->seconds, start + tween.timeline->TotalSeconds());
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    timeline->lastAppended = timeline->seconds;
    timeline->seconds += std::max(seconds, 0.f);
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    timeline->lastAppended = timeline->seconds;
    return InsertCallback(Duration(), std::move(callback));
}

Sequence Sequence::InsertCallback(float atSeconds, std::function<void()> callback) const {
    // Made without the Tweener, as it plays only as a part. Its length is zero, so it completes,
    // and calls back, as soon as the sequence reaches its start.
    const Tween moment(std::make_shared<Timeline>());
    moment.timeline->onComplete = std::move(callback);
    return Insert(atSeconds, moment);
}

float Sequence::Duration() const {
    return timeline ? static_cast<float>(timeline->seconds) : 0;
}

} // namespace tessivar
