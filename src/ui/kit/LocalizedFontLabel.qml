import QtQuick
import Tessivar.Ui

// A label that departs from the language's font: another family for a language, or the language's own
// size factor, for a text that is much longer in English. The size factor works on `size` as it was when
// the label was made.
Label {
    property alias koreanFontOverride: localized.koreanFontOverride
    property alias englishFontOverride: localized.englishFontOverride
    property alias adjustSize: localized.adjustSize

    LocalizedFont { id: localized }
}
