#pragma once

#include "platform/runtime/Routine.h"

namespace tessivar {

class LobbyStatus;

// Whenever the player is left without data, because signing in or loading has failed, says so on the
// loading cover and tries again.
Routine KeepPlayerConnectedCo(LobbyStatus& status);

} // namespace tessivar
