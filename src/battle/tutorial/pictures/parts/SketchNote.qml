import QtQuick
import Tessivar.Ui

// A caption centred on a point.
Box {
    id: note

    required property point at
    property color accent: Theme.gold
    property alias text: label.text
    property alias textKey: label.textKey

    x: at.x - width / 2
    y: at.y - height / 2
    width: label.implicitWidth + 48
    height: 52
    color: Qt.alpha(Theme.well, 0.92)
    borderColor: accent
    borderWidth: 3

    Label { id: label; anchors.centerIn: parent; bold: true }
}
