#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Routine.h"

namespace tessivar {

// Loads the game's content once, at boot, so that a broken asset is reported before anything needs it.
class ContentBootstrap : public Component {
public:
    Routine InitializeCo();

    // Writes the information lines; errors are written always.
    bool log = true;

    // It has been tried, whatever came of it.
    bool IsInitialized() const { return initialized; }
    bool LastInitSucceeded() const { return succeeded; }

private:
    bool initialized = false;
    bool succeeded = false;
};

} // namespace tessivar
