#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tessivar {

using UtcTime = std::chrono::sys_time<std::chrono::microseconds>;

// Ambient time is real time that comes to rest while nothing happens: see `Clock::NoteActivity`.
enum class TimeBase { Scaled, Real, Ambient };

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
    // Ambient time keeps pace with real time until this long has passed without activity, and then slows
    // evenly to a stop over `SettleSeconds`.
    static constexpr double RestAfterSeconds = 10;
    static constexpr double SettleSeconds = 2;

    void Advance(double realSeconds);

    double Now(TimeBase base) const { return Read(base, scaled, real, ambient); }
    double Delta(TimeBase base) const { return Read(base, scaledDelta, realDelta, ambientDelta); }
    // Something happened that a player watches: a touch, a key, a scene, something moving. Ambient time goes
    // on at full pace from the next frame, from where it rested.
    void NoteActivity() { quietSeconds = 0; }
    // Whether ambient time has come to a stop.
    bool AtRest() const { return AmbientPace() == 0; }
    std::uint64_t Frame() const { return frame; }

    UtcTime UtcNow() const;
    // From here on UTC advances with the frames.
    void SetUtc(UtcTime now);
    DateTime ToLocal(UtcTime time) const;
    void SetLocalOffset(std::chrono::seconds offset) { localOffset = offset; }

    double timeScale = 1;

private:
    static double Read(TimeBase base, double scaled, double real, double ambient) {
        return base == TimeBase::Scaled ? scaled : base == TimeBase::Real ? real : ambient;
    }
    double AmbientPace() const;
    std::chrono::microseconds RealElapsed() const;

    double scaled = 0, real = 0, scaledDelta = 0, realDelta = 0;
    double ambient = 0, ambientDelta = 0, quietSeconds = 0;
    std::uint64_t frame = 0;
    std::optional<UtcTime> utcAtStart;
    std::optional<std::chrono::seconds> localOffset;
};

// Reads the current runtime's clock. Times are in seconds.
struct Time {
    static double Now();
    static double RealNow();
    // The clock of ambient motion, such as breathing figures, drifting specks and pulsing glows: ambient time
    // in steps of a twentieth of a second. What follows it changes in the same frames, so that a scene at
    // rest has nothing to draw in the frames between two steps, and nothing at all once nothing happens.
    static double AmbientNow();
    // The length of this frame in ambient time, unstepped.
    static float AmbientDelta();
    // Something a player watches goes on, so ambient motion does not come to rest in this frame.
    static void NoteActivity();
    // The length of this frame.
    static float Delta();
    static float RealDelta();
    static std::uint64_t Frame();
    static UtcTime UtcNow();
    static DateTime ToLocal(UtcTime time);
};

} // namespace tessivar
