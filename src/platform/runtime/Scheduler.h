#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/runtime/Clock.h"

namespace tessivar {

class Strand;

// Resumes waiting routines and tasks when their time has come, in the order they began to wait.
class Scheduler {
public:
    explicit Scheduler(const Clock& clock) : clock(clock) {}

    // Resumes the strand after `seconds`, and never in the current frame.
    void Wake(Strand& strand, TimeBase base, double seconds);
    void ResumeDue();

private:
    struct Sleeper {
        std::shared_ptr<Strand> strand;
        TimeBase base;
        double wakeTime;
        std::uint64_t frame;
    };

    bool IsDue(const Sleeper& sleeper) const;

    const Clock& clock;
    std::vector<Sleeper> sleepers;
};

} // namespace tessivar
