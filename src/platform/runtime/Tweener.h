#pragma once

#include <cstdint>
#include <vector>

#include "platform/runtime/Clock.h"
#include "platform/runtime/Tween.h"

namespace tessivar {

// The state behind a `Tween`: either one moving value, or a sequence of other timelines.
struct Timeline {
    struct Part {
        double start;
        std::shared_ptr<Timeline> timeline;
    };

    // With the delay and all loops; an endless timeline counts one loop.
    double TotalSeconds() const { return delay + seconds * std::max(loops, 1); }
    bool IsLive() const {
        return !over && (!target.exists || target.exists()) && (!owned || owner.IsAlive());
    }
    void End();

    TweenTarget target;
    Lifetime owner;
    bool owned = false;
    std::uint64_t serial = 0;

    double seconds = 0;
    double delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    TimeBase timeBase = TimeBase::Scaled;

    // Reads the start value and gives the function that applies progress.
    std::function<std::function<void(float)>()> begin;
    std::function<void(float)> step;
    std::vector<Part> parts;
    double lastAppended = 0;
    std::function<void()> onComplete;
    std::vector<std::shared_ptr<Strand>> waiters;

    double elapsed = 0;
    int loopsDone = 0;
    bool nested = false;
    bool moving = false;
    bool outranked = false;
    bool finished = false;
    bool over = false;
};

// Plays a runtime's tweens.
class Tweener {
public:
    explicit Tweener(const Clock& clock) : clock(clock) {}

    std::shared_ptr<Timeline> Create();
    void Advance();
    // Whether a tween is playing other than ambient motion (an endless tween on ambient time).
    bool Moving() const;
    void Complete(const std::shared_ptr<Timeline>& root);
    void KillAllOf(const void* object);
    void Clear();

private:
    void PlayRoot(const std::shared_ptr<Timeline>& root, double seconds);
    void PlayTo(const std::shared_ptr<Timeline>& timeline, double time, const Timeline& root);
    void PlayLoop(const std::shared_ptr<Timeline>& timeline, double position, const Timeline& root);
    void Claim(const std::shared_ptr<Timeline>& timeline);

    const Clock& clock;
    std::vector<std::shared_ptr<Timeline>> playing;
    // Those that are writing to a property.
    std::vector<std::shared_ptr<Timeline>> claims;
    std::uint64_t created = 0;
};

} // namespace tessivar
