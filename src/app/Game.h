#pragma once

#include "app/LaunchOptions.h"
#include "platform/runtime/Runtime.h"
#include "ui/scene/SceneHost.h"

namespace tessivar {

// The whole game in a window, about to load its Boot scene. Whoever makes it steps its runtime.
class Game {
public:
    // Throws `std::runtime_error`, with a message for the player, when the game cannot start.
    Game(QQuickWindow& window, const LaunchOptions& options);

    Runtime runtime;

private:
    SceneHost host;
};

} // namespace tessivar
