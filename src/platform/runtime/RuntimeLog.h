#pragma once

#include <string>

#include "platform/runtime/Event.h"
#include "platform/runtime/Log.h"

namespace tessivar {

// A runtime's log: which lines are on, whether they go to the terminal, and each line as it is written.
struct RuntimeLog {
    // Lines below this level are off.
    LogLevel threshold = LogLevel::Warning;
    bool toTerminal = true;
    Event<LogLevel, const std::string&> OnLine;
};

} // namespace tessivar
