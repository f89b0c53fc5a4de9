/*
 * Decides whether a line is wanted and delivers it to the terminal, to the current runtime's
 * `OnLine`, or to both. `Write` does not check the threshold itself, so callers ask `IsOn` first,
 * as `Log::Print` does.
 */
#include "platform/runtime/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include "platform/runtime/Runtime.h"

namespace tessivar {
namespace {

void WriteToTerminal(LogLevel level, const std::string& line) {
    static spdlog::logger terminal = [] {
        spdlog::logger logger("tessivar", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        logger.set_pattern("%T.%e %^%l%$ %v");
        return logger;
    }();
    // Indexed by `LogLevel`, so the order must match that enum.
    constexpr spdlog::level::level_enum Levels[] = {spdlog::level::info, spdlog::level::warn,
                                                    spdlog::level::err};
    terminal.log(Levels[static_cast<int>(level)], line);
}

} // namespace

bool Log::IsOn(LogLevel level) {
    auto* runtime = Runtime::CurrentOrNull();
    return level >= (runtime ? runtime->log.threshold : LogLevel::Warning);
}

void Log::Write(LogLevel level, const std::string& line) {
    auto* runtime = Runtime::CurrentOrNull();
    // `OnLine` still receives the line when the terminal is switched off.
    if (!runtime || runtime->log.toTerminal) WriteToTerminal(level, line);
    if (runtime) runtime->log.OnLine(level, line);
}

} // namespace tessivar
