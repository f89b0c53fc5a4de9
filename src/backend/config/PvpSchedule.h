#pragma once

#include <chrono>
#include <string>

namespace tessivar {

struct DocumentSnapshot;

// The hours of the player's local day in which PvP is open.
struct PvpSchedule {
    // From the hour `open` up to but excluding the hour `close`.
    struct Hours {
        int open = 0;
        int close = 0;
    };

    bool IsOpen() const;
    Hours GetTodayHours() const;
    // "21:00 ~ 23:00", or a notice of maintenance when disabled.
    std::string GetTodayScheduleText() const;
    // The operators' message; today's hours when they emptied it, the week's when they wrote none.
    std::string Announcement() const;
    // Zero while open. Counts to the next opening hour even when disabled.
    std::chrono::seconds GetTimeUntilOpen() const;

    // Takes what the document has; everything else stays, and so does an hour that is not on the clock. A
    // closing hour may be 24, for midnight.
    void LoadFromDocument(const DocumentSnapshot& document);

    bool enabled = true;
    int weekdayOpenHour = 21;
    int weekdayCloseHour = 23;
    int weekendOpenHour = 14;
    int weekendCloseHour = 23;
    std::string closedMessage = "PvP 오픈: 평일 21~23시, 주말 14~23시";
};

} // namespace tessivar
