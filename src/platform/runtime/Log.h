#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/Format.h"

namespace tessivar {

enum class LogLevel { Info, Warning, Error };

// The way to write to the current runtime's log (`RuntimeLog`). On a thread without a runtime, warnings and
// errors go straight to the terminal.
class Log {
public:
    // Nothing is formatted for a line that is off, so pass objects and not their texts.
    template <class... Args>
    static void Info(std::string_view pattern, const Args&... args) {
        Print(LogLevel::Info, {}, pattern, args...);
    }
    template <class... Args>
    static void Warning(std::string_view pattern, const Args&... args) {
        Print(LogLevel::Warning, {}, pattern, args...);
    }
    template <class... Args>
    static void Error(std::string_view pattern, const Args&... args) {
        Print(LogLevel::Error, {}, pattern, args...);
    }
    // Writes the line after `tag`, such as "[Auth] ".
    template <class... Args>
    static void Print(LogLevel level, std::string_view tag, std::string_view pattern, const Args&... args) {
        if (IsOn(level))
            Write(level,
                  std::string(tag) + (sizeof...(args) ? Format(pattern, args...) : std::string(pattern)));
    }

    static bool IsOn(LogLevel level);
    static void Write(LogLevel level, const std::string& line);
};

// The log lines that a component's own switch turns off, each after the component's tag, if it has one. The
// switch stays where it lives (a member, a setting, a scene field) and is read at every line; it and the tag
// must outlive the log.
class SwitchedLog {
public:
    explicit SwitchedLog(const bool& on, std::string_view tag = {}) : on(&on), tag(tag) {}
    SwitchedLog(const bool&&, std::string_view = {}) = delete;

    template <class... Args>
    void Info(std::string_view pattern, const Args&... args) const {
        if (*on) Log::Print(LogLevel::Info, tag, pattern, args...);
    }
    template <class... Args>
    void Warning(std::string_view pattern, const Args&... args) const {
        if (*on) Log::Print(LogLevel::Warning, tag, pattern, args...);
    }
    // Warns and answers false, for a check that turns a request down.
    template <class... Args>
    bool Refuse(std::string_view pattern, const Args&... args) const {
        Warning(pattern, args...);
        return false;
    }

private:
    const bool* on;
    std::string_view tag;
};

} // namespace tessivar
