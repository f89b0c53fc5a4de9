import QtQuick
import Tessivar.Ui

// A title in the display face.
Label {
    size: Theme.fontHeading
    color: Theme.goldBright
    edge: Text.Raised
    font.family: Theme.displayFamily
    // The face's own bold. Any heavier and Qt thickens it artificially.
    font.weight: Font.DemiBold
}
