#pragma once

#include "battle/tutorial/TutorialAction.h"

namespace tessivar {

// What the tutorial's current step permits. While no tutorial runs, that is everything.
struct TutorialInputFilter {
    static bool IsAllowed(TutorialAction action);
    static bool IsSpellBlocked();
    static bool IsUnitBlocked();
};

} // namespace tessivar
