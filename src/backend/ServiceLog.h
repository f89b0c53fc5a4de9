#pragma once

#include "platform/runtime/Log.h"

namespace tessivar {

// Writes a service's log lines under its tag, such as "[Auth] ".
class ServiceLog {
public:
    explicit ServiceLog(std::string_view tag) : tag(tag) {}

    template <class... Args>
    void Info(std::string_view pattern, const Args&... args) const {
        SwitchedLog(logStatus, tag).Info(pattern, args...);
    }
    template <class... Args>
    void Warning(std::string_view pattern, const Args&... args) const {
        Log::Print(LogLevel::Warning, tag, pattern, args...);
    }
    template <class... Args>
    void Error(std::string_view pattern, const Args&... args) const {
        Log::Print(LogLevel::Error, tag, pattern, args...);
    }

    // Whether information lines are written. Warnings and errors always are.
    bool logStatus = true;

private:
    std::string tag;
};

} // namespace tessivar
