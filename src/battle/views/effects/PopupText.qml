import QtQuick
import Tessivar.Ui

// The words of a popup, on a burst or on a soft shadow that keeps them readable over any effect.
Item {
    id: words

    required property var popup
    property bool burst: false
    // Pixels to a unit of the popup's font size.
    property real magnification: burst ? 1.75 : 1.4

    Picture {
        anchors.centerIn: parent
        width: words.burst ? 170 : 256
        height: words.burst ? 150 : 96
        fillMode: Picture.Stretch
        sprite: words.burst ? "Battle/Burst@Legendary" : "Battle/Shade"
    }
    Label {
        anchors.centerIn: parent
        text: words.popup.text
        size: Math.max(1, words.popup.fontSize * words.magnification)
        color: words.burst ? Qt.darker(words.popup.color, 1.2) : Qt.lighter(words.popup.color, 1.4)
        bold: true
        outlined: true
    }
}
