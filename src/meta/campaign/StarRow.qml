pragma ComponentBehavior: Bound

import QtQuick
import Tessivar.Ui

// Three stars, of which the first `filled` are lit.
Row {
    id: row

    property int filled: 0
    property real size: 44
    // For tap scripts.
    readonly property string text: filled + " / 3"

    Repeater {
        model: 3

        Picture {
            required property int index

            width: row.size
            height: width
            sprite: index < row.filled ? "Stars/Filled" : "Stars/Empty"
        }
    }
}
