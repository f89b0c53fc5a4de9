import QtQuick
import Tessivar.Ui

// A bar filled to `value`, from 0 to 1, with an optional `text` on it.
Rectangle {
    id: bar

    property real value: 0
    property color fillColor: text ? Theme.goldDeep : Theme.gold
    property alias text: label.text
    property alias label: label

    implicitWidth: 400
    implicitHeight: text ? 36 : 22
    radius: height / 2
    color: Theme.well
    border { width: 2; color: Theme.line }

    Rectangle {
        x: 4
        y: 4
        width: Math.max(height, (bar.width - 8) * Math.min(1, bar.value))
        height: bar.height - 8
        radius: height / 2
        visible: bar.value > 0
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(bar.fillColor, 1.35) }
            GradientStop { position: 0.45; color: bar.fillColor }
            GradientStop { position: 1; color: Qt.darker(bar.fillColor, 1.55) }
        }
    }
    Label {
        id: label
        anchors.centerIn: parent
        size: Theme.fontSmall
        bold: true
        outlined: true
    }
}
