#pragma once

#include <string>
#include <string_view>

namespace tessivar {

// Turns the game's markup into Qt's styled text. It knows <b>, <i>, <u>, <color=#RRGGBB> (or a colour's
// name), <size=120%> and line breaks; anything else shows as it stands.
std::string MarkupToStyledText(std::string_view markup);

// Makes a text safe to put inside markup: it will show as it stands.
std::string EscapeMarkup(std::string_view text);

// What a label shows of a text: without the controls that would turn the rest of a line around (a name
// stored as "\u202Eevil" would read "live") or draw nothing, but for line breaks and tabs. A byte that is
// no UTF-8 shows as U+FFFD. Labels show every text so; a text of the game's own has no such controls.
std::string ShowableText(std::string_view text);

} // namespace tessivar
