#pragma once

#include "app/LaunchOptions.h"

namespace tessivar {

// Plays the game in a real window, with sound and on the real clock, until it is closed.
void PlayInWindow(const LaunchOptions& options, bool fullscreen);

} // namespace tessivar
