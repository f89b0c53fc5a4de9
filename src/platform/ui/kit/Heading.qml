import QtQuick
import Tessivar.Ui

// A title in the display face.
Label {
    size: Theme.fontHeading
    bold: true
    color: Theme.goldBright
    style: Text.Raised
    font.family: Theme.displayFamily
}
