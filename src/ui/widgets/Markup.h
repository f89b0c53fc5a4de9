#pragma once

#include <string>
#include <string_view>

namespace tessivar {

// Turns the game's markup into Qt's styled text. It knows <b>, <i>, <u>, <color=#RRGGBB> (or a colour's
// name), <size=120%> and line breaks; anything else shows as it stands.
std::string MarkupToStyledText(std::string_view markup);

// Makes a text safe to put inside markup: it will show as it stands.
std::string EscapeMarkup(std::string_view text);

} // namespace tessivar
