import QtQuick
import Tessivar.Ui

// A bar filled to `value`, from 0 to 1, with an optional `text` on it.
Box {
    id: bar

    property real value: 0
    property color fillColor: text ? Theme.goldDeep : Theme.gold
    property alias text: label.text
    property alias label: label

    implicitWidth: 400
    implicitHeight: text ? 36 : 22
    color: Theme.well
    borderColor: Theme.line

    Box {
        x: 4
        y: 4
        width: Math.max(height, (bar.width - 8) * Math.min(1, bar.value))
        height: bar.height - 8
        visible: bar.value > 0
        color: bar.fillColor
        shading: 0.6
    }
    Label {
        id: label
        anchors.centerIn: parent
        size: Theme.fontSmall
        bold: true
        outlined: true
    }
}
