/*
 * Tells from the device's local clock whether PvP is open, which hours hold today and how long it
 * is until the next opening. Saturday and Sunday share one pair of hours, and the other five days
 * share another; `HoursOn` makes that choice for all the questions about a day. Nothing is stored
 * between calls: the clock is read afresh each time. `LoadFromDocument` writes over the built-in
 * values one by one.
 */
#include "backend/config/PvpSchedule.h"

#include "backend/records/FieldMapping.h"
#include "content/text/Loc.h"
#include "platform/cloud/model/DocumentSnapshot.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"

namespace tessivar {
namespace {

using namespace std::chrono;

DateTime LocalNow() {
    return Time::ToLocal(Time::UtcNow());
}

weekday DayOf(const DateTime& time) {
    // The standard weekday counts from Sunday as 0, so the clock's number must do the same, or the
    // weekend hours would fall on other days.
    return weekday(static_cast<unsigned>(time.weekday));
}

PvpSchedule::Hours HoursOn(const PvpSchedule& schedule, weekday day) {
    if (day == Saturday || day == Sunday) return {schedule.weekendOpenHour, schedule.weekendCloseHour};
    return {schedule.weekdayOpenHour, schedule.weekdayCloseHour};
}

} // namespace

bool PvpSchedule::IsOpen() const {
    const DateTime now = LocalNow();
    const auto [open, close] = HoursOn(*this, DayOf(now));
    // Both hours belong to the same day, so `close` must be greater than `open`. With 21 and 23,
    // PvP is open at 22:59 and closed at 23:00; a close of 24 includes the whole hour from 23:00.
    return enabled && open <= now.hour && now.hour < close;
}

PvpSchedule::Hours PvpSchedule::GetTodayHours() const {
    return HoursOn(*this, DayOf(LocalNow()));
}

std::string PvpSchedule::GetTodayScheduleText() const {
    if (!enabled) return Loc::GetOr("match.schedule.maintenance", "PvP 점검 중");
    const auto [open, close] = GetTodayHours();
    return Format("{0:D2}:00 ~ {1:D2}:00", open, close);
}

// The built-in message is Korean and names the built-in hours, whatever the language and the hours are.
std::string PvpSchedule::Announcement() const {
    const bool isBuiltIn = closedMessage == PvpSchedule().closedMessage;
    // A message the operators wrote is shown even while PvP is disabled; the built-in one gives
    // way to the maintenance notice.
    if (closedMessage.empty() || (isBuiltIn && !enabled)) return GetTodayScheduleText();
    return isBuiltIn ? Loc::Format("match.schedule.hours", weekdayOpenHour, weekdayCloseHour, weekendOpenHour,
                                   weekendCloseHour)
                     : closedMessage;
}

seconds PvpSchedule::GetTimeUntilOpen() const {
    if (IsOpen()) return 0s;
    const DateTime now = LocalNow();
    const seconds sinceMidnight = hours(now.hour) + minutes(now.minute) + seconds(now.second);
    const hours opensToday(HoursOn(*this, DayOf(now)).open);
    // At 20:15:30 with an opening at 21, this gives 44 minutes and 30 seconds.
    if (sinceMidnight < opensToday) return opensToday - sinceMidnight;
    // Today's opening has passed, so tomorrow's counts, with tomorrow's own hours. On Friday at
    // 23:30, with Saturday opening at 14, that is 24 + 14 - 23.5 = 14.5 hours.
    return days(1) + hours(HoursOn(*this, DayOf(now) + days(1)).open) - sinceMidnight;
}

// An hour off the clock would be shown as it stands and counted down to beyond the next day.
void PvpSchedule::LoadFromDocument(const DocumentSnapshot& document) {
    const auto take = [&](const char* daysKey, const char* hourKey, int& hour, int latest) {
        const Value& value = document[daysKey][hourKey];
        // A null hour counts as not given and is kept without the warning.
        if (value.IsNull()) return;
        if (const auto taken = ToInt32(value); taken && *taken >= 0 && *taken <= latest)
            hour = *taken;
        else
            Log::Warning("[GameConfig] PvP schedule: unusable {0}.{1}, kept {2}", daysKey, hourKey, hour);
    };
    constexpr int LastOpeningHour = 23;
    constexpr int Midnight = 24;
    enabled = document["enabled"].Or(enabled);
    // Each hour is judged on its own: a document with only a weekday opening of 10 gives 10 to 23
    // with the built-in closing hour.
    take("weekday", "open", weekdayOpenHour, LastOpeningHour);
    take("weekday", "close", weekdayCloseHour, Midnight);
    take("weekend", "open", weekendOpenHour, LastOpeningHour);
    take("weekend", "close", weekendCloseHour, Midnight);
    closedMessage = document["message"].Or(closedMessage);
}

} // namespace tessivar
