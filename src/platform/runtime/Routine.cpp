/*
 * Supplies the waits that routines use: each parks the strand with the current runtime's
 * scheduler, on scaled or real time. `Park` answers false when there is nothing to wait for.
 */
#include "platform/runtime/Routine.h"

#include "platform/runtime/Runtime.h"

namespace tessivar {
namespace {

bool Sleep(Strand& strand, TimeBase base, double seconds) {
    if (seconds > 0) Runtime::Current().scheduler.Wake(strand, base, seconds);
    return seconds > 0;
}

} // namespace

bool NextFrame::Park(Strand& strand) const {
    Runtime::Current().scheduler.Wake(strand, TimeBase::Real, 0);
    return true;
}

bool Seconds::Park(Strand& strand) const {
    return Sleep(strand, TimeBase::Scaled, duration);
}

bool RealSeconds::Park(Strand& strand) const {
    return Sleep(strand, TimeBase::Real, duration);
}

Routine WaitUntil(std::function<bool()> condition, double limit) {
    const double end = Time::Now() + limit;
    // The condition is tested before the limit, so it is tested once even when the limit is zero.
    while (!condition() && Time::Now() < end)
        co_await NextFrame();
}

Routine After(double seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    action();
}

} // namespace tessivar
