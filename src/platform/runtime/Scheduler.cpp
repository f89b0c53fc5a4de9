/*
 * Keeps a list of sleeping strands, each with its wake time and the frame in which it fell asleep.
 */
#include "platform/runtime/Scheduler.h"

#include <utility>

#include "platform/runtime/Strand.h"

namespace tessivar {

void Scheduler::Wake(Strand& strand, TimeBase base, double seconds) {
    sleepers.push_back({strand.shared_from_this(), base, clock.Now(base) + seconds, clock.Frame()});
}

void Scheduler::ResumeDue() {
    // By index: a resumed strand may append to the list.
    for (std::size_t i = 0, count = sleepers.size(); i < count; ++i)
        if (IsDue(sleepers[i])) std::exchange(sleepers[i].strand, nullptr)->Resume();
    // This also lets go of strands that were stopped while asleep.
    std::erase_if(sleepers,
                  [](const Sleeper& sleeper) { return !sleeper.strand || sleeper.strand->IsOver(); });
}

bool Scheduler::IsDue(const Sleeper& sleeper) const {
    // The tolerance absorbs rounding: three frames of 1/60 may add up to slightly less than 0.05.
    return sleeper.frame < clock.Frame() && clock.Now(sleeper.base) + Clock::Tolerance >= sleeper.wakeTime;
}

} // namespace tessivar
