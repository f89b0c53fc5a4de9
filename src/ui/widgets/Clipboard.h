#pragma once

#include <string>
#include <string_view>

namespace tessivar {

// The system's clipboard.
struct Clipboard {
    static std::string Text();
    static void SetText(std::string_view text);
};

} // namespace tessivar
