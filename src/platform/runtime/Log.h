#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/Event.h"
#include "platform/runtime/Format.h"

namespace tessivar {

enum class LogLevel { Info, Warning, Error };

// A runtime's log, and through its static functions the way to write to the current one. On a thread
// without a runtime, warnings and errors go straight to the terminal.
class Log {
public:
    // Nothing is formatted for a line that is off, so pass objects and not their texts.
    template <class... Args>
    static void Info(std::string_view pattern, const Args&... args) {
        Print(LogLevel::Info, pattern, args...);
    }
    template <class... Args>
    static void Warning(std::string_view pattern, const Args&... args) {
        Print(LogLevel::Warning, pattern, args...);
    }
    template <class... Args>
    static void Error(std::string_view pattern, const Args&... args) {
        Print(LogLevel::Error, pattern, args...);
    }

    static bool IsOn(LogLevel level);
    static void Write(LogLevel level, const std::string& line);

    // Lines below this level are off.
    LogLevel threshold = LogLevel::Warning;
    bool toTerminal = true;
    Event<LogLevel, const std::string&> OnLine;

private:
    template <class... Args>
    static void Print(LogLevel level, std::string_view pattern, const Args&... args) {
        if (IsOn(level)) Write(level, sizeof...(args) ? Format(pattern, args...) : std::string(pattern));
    }
};

} // namespace tessivar
