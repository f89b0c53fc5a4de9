#pragma once

#include <string_view>

#include "platform/runtime/Log.h"

namespace tessivar {

// The log lines that a component's own switch turns off.
class BattleLog {
public:
    explicit BattleLog(const bool& enabled) : enabled(enabled) {}

    template <class... Args>
    void Info(std::string_view pattern, const Args&... args) const {
        if (enabled) Log::Info(pattern, args...);
    }

    template <class... Args>
    void Warning(std::string_view pattern, const Args&... args) const {
        if (enabled) Log::Warning(pattern, args...);
    }

    // Warns and answers false, for a check that turns a request down.
    template <class... Args>
    bool Refuse(std::string_view pattern, const Args&... args) const {
        Warning(pattern, args...);
        return false;
    }

private:
    const bool& enabled;
};

} // namespace tessivar
