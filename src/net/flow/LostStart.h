#pragma once

#include <utility>

#include "platform/runtime/Services.h"

namespace tessivar {

// Word for the lobby that the link broke before the match began, when there is no result to show for it.
class LostStart {
public:
    static void Note() { Services::Current().State<LostStart>().isUntold = true; }
    // True once for each loss.
    static bool Take() { return std::exchange(Services::Current().State<LostStart>().isUntold, false); }

private:
    bool isUntold = false;
};

} // namespace tessivar
