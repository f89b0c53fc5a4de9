/*
 * Passes text between the game's UTF-8 strings and Qt's clipboard, which needs a running
 * `QGuiApplication`.
 */
#include "ui/widgets/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "ui/widgets/Convert.h"

namespace tessivar {

std::string Clipboard::Text() {
    return FromQt(QGuiApplication::clipboard()->text());
}

void Clipboard::SetText(std::string_view text) {
    QGuiApplication::clipboard()->setText(ToQt(text));
}

} // namespace tessivar
