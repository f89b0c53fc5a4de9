#include "platform/realtime/TickTimer.h"

#include <algorithm>
#include <cmath>

#include "platform/realtime/SessionRunner.h"

namespace tessivar {
namespace {

// A duration such as 0.1f is a hair above its whole number of ticks, and must not round up to one more.
constexpr double TickTolerance = 1e-3;

bool IsLive(const SessionRunner* runner) {
    return runner && runner->IsRunning();
}

} // namespace

TickTimer TickTimer::FromSeconds(const SessionRunner* runner, float seconds) {
    if (!IsLive(runner)) return {};
    const double ticks = std::ceil(double{seconds} * TicksPerSecond - TickTolerance);
    return {static_cast<std::int32_t>(std::min<double>(runner->Tick() + std::max(0., ticks), INT32_MAX))};
}

bool TickTimer::Expired(const SessionRunner* runner) const {
    return IsRunning() && IsLive(runner) && runner->Tick() >= targetTick;
}

std::optional<int> TickTimer::RemainingTicks(const SessionRunner* runner) const {
    if (!IsRunning() || !IsLive(runner)) return std::nullopt;
    return Expired(runner) ? 0 : targetTick - runner->Tick();
}

std::optional<float> TickTimer::RemainingSeconds(const SessionRunner* runner) const {
    const auto ticks = RemainingTicks(runner);
    return ticks ? std::optional(static_cast<float>(*ticks) * TickSeconds) : std::nullopt;
}

} // namespace tessivar
