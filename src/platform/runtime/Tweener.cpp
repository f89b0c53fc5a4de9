/*
 * Moves timelines forward by elapsed time. Advance gives each root its share of the clock through
 * PlayRoot; PlayTo divides that time into loops, PlayLoop applies one loop and goes down into a
 * sequence's parts, and Show writes values without calling back. Parts get their time from their
 * root alone. Claim settles which of several tweens writes a property. Callbacks may change tweens
 * in the middle of this, so playing walks copies of its lists and checks the root again after each
 * loop.
 */
#include "platform/runtime/Tweener.h"

#include <algorithm>
#include <ranges>

#include "platform/runtime/Runtime.h"

namespace tessivar {
namespace {

// Shows a moment of one loop, without callbacks.
void Show(Timeline& timeline, double position) {
    if (timeline.step && !timeline.outranked && timeline.IsLive()) {
        const double progress = timeline.seconds > 0 ? position / timeline.seconds : 1;
        timeline.step(Eased(timeline.ease, static_cast<float>(progress)));
    }
    // Parts that have ended show their end, and those not reached their start; the running ones come last.
    const auto local = [&](const Timeline::Part& part) {
        return position - part.start - part.timeline->delay;
    };
    // Parts may share a property, and the last write stays. With one part from 0 to 1 and another
    // from 1 to 2, position 0.5 first writes the second's start and then the first's middle. Going
    // backwards lets the earliest of the unreached parts write last.
    for (auto part = timeline.parts.crbegin(); part != timeline.parts.crend(); ++part)
        if (local(*part) < 0) Show(*part->timeline, 0);
    for (const auto& part : timeline.parts)
        if (local(part) >= 0) Show(*part.timeline, std::min(local(part), part.timeline->seconds));
}

void RewindParts(Timeline& timeline) {
    for (const auto& part : timeline.parts) {
        // PlayTo does nothing for a finished part. The step is kept, so a replay starts from the
        // value read the first time.
        part.timeline->finished = false;
        part.timeline->loopsDone = 0;
        RewindParts(*part.timeline);
    }
}

} // namespace

void Timeline::End() {
    over = true;
    for (const auto& part : parts)
        part.timeline->End();
    // The list is emptied first, so a second End wakes nobody twice.
    for (const auto& waiter : std::exchange(waiters, {}))
        Runtime::Current().scheduler.Wake(*waiter, TimeBase::Real, 0);
}

std::shared_ptr<Timeline> Tweener::Create() {
    const auto& timeline = playing.emplace_back(std::make_shared<Timeline>());
    timeline->serial = ++created;
    return timeline;
}

void Tweener::Advance() {
    if (playing.empty()) return;
    // A callback may create tweens, which can move the vector's contents. Those tweens wait for
    // the next Advance.
    for (const auto& timeline : std::vector(playing))
        if (!timeline->nested) PlayRoot(timeline, clock.Delta(timeline->timeBase));
    std::erase_if(playing, [](const auto& timeline) { return timeline->over || timeline->nested; });
    std::erase_if(claims, [](const auto& timeline) { return timeline->over || !timeline->moving; });
}

bool Tweener::Moving() const {
    return std::ranges::any_of(playing, [](const auto& timeline) {
        const bool ambient = timeline->loops == Tween::Forever && timeline->timeBase == TimeBase::Ambient;
        return !timeline->nested && !ambient && timeline->IsLive();
    });
}

void Tweener::Complete(const std::shared_ptr<Timeline>& root) {
    // Adding the full length to the time already elapsed reaches the end from anywhere, so the
    // remaining loops are played in order.
    if (root->loops != Tween::Forever) PlayRoot(root, root->TotalSeconds());
    root->End();
}

void Tweener::KillAllOf(const void* object) {
    // Sequences and tweens made by Over have no object, and null must not match them. Ended
    // timelines stay listed until Advance erases them.
    for (const auto& timeline : playing)
        if (object && !timeline->nested && timeline->target.object == object) timeline->End();
}

void Tweener::Clear() {
    playing.clear();
    claims.clear();
}

void Tweener::PlayRoot(const std::shared_ptr<Timeline>& root, double seconds) {
    try {
        if (root->IsLive()) PlayTo(root, root->elapsed += seconds, *root);
    } catch (...) {
        LogUnhandled(std::current_exception());
        root->End();
    }
    if (root->finished) {
        // Taken before End, which would hand them to the scheduler. Here they resume at once, when
        // the tween is already over.
        const auto waiters = std::exchange(root->waiters, {});
        root->End();
        for (const auto& waiter : waiters)
            waiter->Resume();
    } else if (!root->IsLive()) {
        root->End();
    }
}

// Any callback may kill the root, after which nothing more may happen.
void Tweener::PlayTo(const std::shared_ptr<Timeline>& timeline, double time, const Timeline& root) {
    auto& self = *timeline;
    const auto intoLoop = [&] { return time - self.delay - self.seconds * self.loopsDone; };
    // With a delay of 0.5, loops of 1 s and a time of 2.75, two finished loops leave 0.25. A long
    // frame runs through several loops, and the tolerance counts a frame that falls a hair short
    // of a loop's end as reaching it.
    while (!self.finished && root.IsLive() && intoLoop() > -Clock::Tolerance) {
        const bool loopEnds = intoLoop() > self.seconds - Clock::Tolerance;
        PlayLoop(timeline, loopEnds ? self.seconds : intoLoop(), root);
        if (!loopEnds || !root.IsLive()) return;

        // A loop without length would repeat here for ever. An endless part plays once, matching
        // the one loop that TotalSeconds counts for it.
        const bool endless = self.loops == Tween::Forever && !self.nested && self.seconds > 0;
        if (++self.loopsDone < self.loops || endless) {
            RewindParts(self);
            continue;
        }
        self.finished = true;
        self.moving = false;
        // Set before the callback, which thus finds the tween inactive. A part is not over, since
        // its sequence may loop and play it again.
        if (!self.nested) self.over = true;
        if (self.onComplete) self.onComplete();
    }
}

void Tweener::PlayLoop(const std::shared_ptr<Timeline>& timeline, double position, const Timeline& root) {
    auto& self = *timeline;
    if (self.begin && !self.moving && self.IsLive()) {
        if (!self.step) self.step = self.begin();
        Claim(timeline);
    }
    // Every second loop runs backwards: 0.2 s into a 1 s loop shows 0.8. It goes through Show, so
    // callbacks of parts run on forward loops only.
    if (self.loopType == LoopType::Yoyo && self.loopsDone % 2 == 1)
        return Show(self, self.seconds - position);
    if (self.begin) return Show(self, position);
    for (const auto& part : std::vector(self.parts))
        PlayTo(part.timeline, position - part.start, root);
}

void Tweener::Claim(const std::shared_ptr<Timeline>& timeline) {
    timeline->moving = true;
    timeline->outranked = false;
    if (!timeline->target.object) return;
    for (const auto& rival : claims) {
        const bool sameValue = rival->target.object == timeline->target.object &&
                               rival->target.channel == timeline->target.channel;
        // Age counts from creation, not from the first movement: an older tween whose delay ends
        // late is itself outranked. Show then skips its step, while its time and callbacks go on.
        if (sameValue && rival != timeline && rival->moving && !rival->outranked && rival->IsLive())
            (rival->serial < timeline->serial ? rival : timeline)->outranked = true;
    }
    if (std::ranges::find(claims, timeline) == claims.end()) claims.push_back(timeline);
}

} // namespace tessivar
