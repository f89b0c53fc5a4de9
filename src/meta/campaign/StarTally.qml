import QtQuick
import Tessivar.Ui

// A count of stars. The picture of a star takes the place of a "*" or "★" that the text begins with.
Row {
    id: tally

    property string text
    property int size: Theme.fontLarge
    property bool muted: false

    spacing: 6

    Picture { width: tally.size * 1.2; height: width; sprite: "Stars/Filled"; greyscale: tally.muted }
    Label {
        height: tally.size * 1.2
        text: tally.text.replace(/^[*★] /, "")
        size: tally.size
        bold: true
        color: tally.muted ? Theme.textDisabled : Theme.text
    }
}
