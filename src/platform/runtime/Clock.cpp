/*
 * Keeps three running times that `Advance` moves once per frame, and derives UTC and local time
 * beside them. Once `SetUtc` was called, UTC follows the sum of real frame times; until then it is
 * read from the system. The `Time` functions forward to the clock of the current runtime.
 */
#include "platform/runtime/Clock.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "platform/runtime/Runtime.h"

namespace tessivar {

using namespace std::chrono;

DateTime DateTime::FromUtc(UtcTime time, seconds offset) {
    // The offset is added before the day is split off, so the date changes at local midnight:
    // 23:30 with an offset of one hour becomes 00:30 of the next day. Flooring keeps times before
    // 1970 in the right second and day.
    const auto shifted = floor<seconds>(time) + offset;
    const auto midnight = floor<days>(shifted);
    const year_month_day date(midnight);
    const hh_mm_ss timeOfDay(shifted - midnight);
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(timeOfDay.hours().count()),
            static_cast<int>(timeOfDay.minutes().count()),
            static_cast<int>(timeOfDay.seconds().count()),
            static_cast<int>(std::chrono::weekday(midnight).c_encoding())};
}

std::string DateTime::ToString(std::string_view pattern) const {
    const std::pair<std::string_view, int> fields[] = {{"yyyy", year}, {"MM", month},  {"dd", day},
                                                       {"HH", hour},   {"mm", minute}, {"ss", second}};
    std::string text(pattern);
    // Replaces the first occurrence of each name; case tells MM, the month, from mm, the minute.
    for (const auto& [name, value] : fields)
        if (const auto at = text.find(name); at != text.npos)
            text.replace(at, name.size(), Format("{0:D2}", value));
    return text;
}

void Clock::Advance(double realSeconds) {
    realDelta = realSeconds;
    scaledDelta = realSeconds * timeScale;
    real += realDelta;
    scaled += scaledDelta;
    // The pace is taken before this frame adds to the quiet time, so the first frame after
    // `NoteActivity` runs at full pace.
    ambientDelta = realSeconds * AmbientPace();
    ambient += ambientDelta;
    quietSeconds += realSeconds;
    ++frame;
}

// Slowing evenly, ambient motion eases to its stop instead of halting.
double Clock::AmbientPace() const {
    // After 11 quiet seconds the pace is 1 - (11 - 10) / 2 = 0.5; up to 10 it is clamped to 1, and
    // from 12 on to 0.
    return std::clamp(1 - (quietSeconds - RestAfterSeconds) / SettleSeconds, 0.0, 1.0);
}

UtcTime Clock::UtcNow() const {
    return utcAtStart ? *utcAtStart + RealElapsed() : floor<microseconds>(system_clock::now());
}

void Clock::SetUtc(UtcTime now) {
    // Stores the UTC of real time zero: noon set after 5 seconds gives 11:59:55, to which `UtcNow`
    // adds the elapsed time again.
    utcAtStart = now - RealElapsed();
}

DateTime Clock::ToLocal(UtcTime time) const {
    if (localOffset) return DateTime::FromUtc(time, *localOffset);
    const std::time_t moment = floor<seconds>(time).time_since_epoch().count();
    std::tm local{};
    localtime_r(&moment, &local);
    // The zone's offset is looked up for the given moment, so daylight saving follows that date
    // and not today's.
    return DateTime::FromUtc(time, seconds(local.tm_gmtoff));
}

microseconds Clock::RealElapsed() const {
    // Rounds, as truncating a sum that falls a hair short would lose a microsecond.
    return round<microseconds>(duration<double>(real));
}

double Time::Now() {
    return Runtime::Current().clock.Now(TimeBase::Scaled);
}

double Time::RealNow() {
    return Runtime::Current().clock.Now(TimeBase::Real);
}

double Time::AmbientNow() {
    constexpr double StepsPerSecond = 20;
    // Rounds down to the step: 0.07 becomes floor(1.4) / 20 = 0.05.
    return std::floor(Runtime::Current().clock.Now(TimeBase::Ambient) * StepsPerSecond) / StepsPerSecond;
}

float Time::AmbientDelta() {
    return static_cast<float>(Runtime::Current().clock.Delta(TimeBase::Ambient));
}

void Time::NoteActivity() {
    Runtime::Current().clock.NoteActivity();
}

float Time::Delta() {
    return static_cast<float>(Runtime::Current().clock.Delta(TimeBase::Scaled));
}

float Time::RealDelta() {
    return static_cast<float>(Runtime::Current().clock.Delta(TimeBase::Real));
}

std::uint64_t Time::Frame() {
    return Runtime::Current().clock.Frame();
}

UtcTime Time::UtcNow() {
    return Runtime::Current().clock.UtcNow();
}

DateTime Time::ToLocal(UtcTime time) {
    return Runtime::Current().clock.ToLocal(time);
}

} // namespace tessivar
