#pragma once

#include <string_view>

namespace tessivar {

/// What a line of the log begins with when it came from Qt or a QML file.
inline constexpr std::string_view QtMessageTag = "[Qt] ";

/// Sends Qt's and QML's messages to the game's log.
void RouteQtMessagesToLog();

} // namespace tessivar
