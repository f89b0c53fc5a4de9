/*
 * Pins the seed and the clock so that tests repeat, and sorts log lines by level into three lists
 * for Logged to search.
 */
#include "support/runtime/TestRuntime.h"

#include <algorithm>

namespace tessivar {

TestRuntime::TestRuntime(std::uint64_t seed, const std::string& dataDir)
    : Runtime({.dataDir = dataDir, .seed = seed}) {
    using namespace std::chrono;
    clock.SetUtc(sys_days(2026y / January / 5) + 12h);
    clock.SetLocalOffset(0s);
    log.toTerminal = false;
    // The callback holds `this`, so the destructor releases `listening` before the lists go.
    // Levels other than Error and Warning land in `infos`.
    log.OnLine.Subscribe(listening, [this](LogLevel level, const std::string& line) {
        (level == LogLevel::Error ? errors : level == LogLevel::Warning ? warnings : infos).push_back(line);
    });
}

bool TestRuntime::Logged(std::string_view text) const {
    const auto mentions = [&](const std::string& line) { return line.find(text) != line.npos; };
    return std::ranges::any_of(infos, mentions) || std::ranges::any_of(warnings, mentions) ||
           std::ranges::any_of(errors, mentions);
}

} // namespace tessivar
