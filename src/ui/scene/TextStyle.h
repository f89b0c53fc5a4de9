#pragma once

#include <QString>

namespace tessivar {

// Whether a text may be drawn with an outline or a raised edge. Qt's OpenGL text draws such a style from
// an alpha map of each glyph, and a glyph that comes from a colour font (an emoji, which the font
// configuration takes from the colour emoji font when the game's own font lacks it) has none: FreeType
// gives it as a colour bitmap, which Qt 6.4 then copies as if it were one byte a pixel, and corrupts the
// heap. So a styled text keeps its style only while the game's font has every character of it; a name
// or a mail with an emoji is drawn plainly. The software renderer has no such fault.
bool CanStyle(const QString& text, const QString& family);

} // namespace tessivar
