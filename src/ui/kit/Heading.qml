import QtQuick
import Tessivar.Ui

// A title in the display face, in either language.
LocalizedFontLabel {
    size: Theme.fontHeading
    color: Theme.goldBright
    edge: Text.Raised
    koreanFontOverride: Theme.displayFamily
    englishFontOverride: Theme.displayFamily
    // The face's own bold. Any heavier and Qt thickens it artificially.
    font.weight: Font.DemiBold
}
