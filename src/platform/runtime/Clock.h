#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tessivar {

using UtcTime = std::chrono::sys_time<std::chrono::microseconds>;

enum class TimeBase { Scaled, Real };

// A moment as a calendar and a wall clock show it.
struct DateTime {
    static DateTime FromUtc(UtcTime time, std::chrono::seconds offset = {});
    // Replaces yyyy, MM, dd, HH, mm and ss in the pattern.
    std::string ToString(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

    int year, month, day, hour, minute, second;
    // 0 is Sunday.
    int weekday;
};

// A runtime's time. Scaled and real time advance only with the frames; UTC and the local zone are the
// system's until they are set.
class Clock {
public:
    // Sums of frame times fall short of round figures by less than this.
    static constexpr double Tolerance = 1e-6;

    void Advance(double realSeconds);

    double Now(TimeBase base) const { return base == TimeBase::Scaled ? scaled : real; }
    double Delta(TimeBase base) const { return base == TimeBase::Scaled ? scaledDelta : realDelta; }
    std::uint64_t Frame() const { return frame; }

    UtcTime UtcNow() const;
    // From here on UTC advances with the frames.
    void SetUtc(UtcTime now);
    DateTime ToLocal(UtcTime time) const;
    void SetLocalOffset(std::chrono::seconds offset) { localOffset = offset; }

    double timeScale = 1;

private:
    std::chrono::microseconds RealElapsed() const;

    double scaled = 0, real = 0, scaledDelta = 0, realDelta = 0;
    std::uint64_t frame = 0;
    std::optional<UtcTime> utcAtStart;
    std::optional<std::chrono::seconds> localOffset;
};

// Reads the current runtime's clock. Times are in seconds.
struct Time {
    static double Now();
    static double RealNow();
    // The clock of ambient motion, such as breathing figures, drifting specks and pulsing glows: the unscaled
    // clock in steps of a twentieth of a second. What follows it changes in the same frames, so that a scene
    // at rest has nothing to draw in the frames between two steps.
    static double AmbientNow();
    // The length of this frame.
    static float Delta();
    static float RealDelta();
    static std::uint64_t Frame();
    static UtcTime UtcNow();
    static DateTime ToLocal(UtcTime time);
};

} // namespace tessivar
