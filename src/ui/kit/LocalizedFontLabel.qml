import QtQuick
import Tessivar.Ui

// A label that departs from the language's font: another family for a language, or the language's own
// size factor, for a text that is much longer in English.
Label {
    property string koreanFontOverride
    property string englishFontOverride
    property bool adjustSize: false

    font.family: Tr.texts.family(koreanFontOverride, englishFontOverride)
    font.pixelSize: adjustSize ? Tr.texts.adjustedSize(size) : size
}
