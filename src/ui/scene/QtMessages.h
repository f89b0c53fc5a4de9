#pragma once

namespace tessivar {

// Sends Qt's and QML's messages to the game's log.
void RouteQtMessagesToLog();

} // namespace tessivar
