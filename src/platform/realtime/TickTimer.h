#pragma once

#include <cstdint>
#include <optional>

namespace tessivar {

class SessionRunner;

inline constexpr int TicksPerSecond = 60;
inline constexpr float TickSeconds = 1.f / TicksPerSecond;

// A deadline on the session's tick count. It is one word, so it can sit in a replicated block.
// Every operation accepts a null runner and then behaves as for a session that is not running.
struct TickTimer {
    std::int32_t targetTick = 0;

    // A timer that expires `seconds` from now, rounded up to whole ticks; stopped without a running session.
    static TickTimer FromSeconds(const SessionRunner* runner, float seconds);

    constexpr bool IsRunning() const { return targetTick != 0; }
    bool Expired(const SessionRunner* runner) const;
    std::optional<int> RemainingTicks(const SessionRunner* runner) const;
    std::optional<float> RemainingSeconds(const SessionRunner* runner) const;

    constexpr bool operator==(const TickTimer&) const = default;
};

} // namespace tessivar
