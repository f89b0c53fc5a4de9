import QtQuick
import Tessivar.Ui

// A number on a gem. Each kind has a shape of its own as well as a colour.
Item {
    id: gem

    enum Kind { Cost, Attack, Health }

    property int kind: StatGem.Cost
    property int value: 0
    property alias text: label.text
    property alias color: label.color
    property alias label: label
    property alias greyscale: picture.greyscale
    property alias resolution: picture.resolution

    implicitWidth: 64
    implicitHeight: width

    Picture {
        id: picture
        anchors.fill: parent
        sprite: ["Stats/Cost", "Stats/Attack", "Stats/Health"][gem.kind]
    }
    // A coloured number would be lost on the gem's own colour.
    Picture {
        anchors.centerIn: label
        width: gem.width * 0.66
        height: width
        visible: label.color.hsvSaturation > 0.2
        sprite: "Fx/Disc"
        color: Theme.outline
        resolution: picture.resolution
    }
    Label {
        id: label
        anchors { centerIn: parent; verticalCenterOffset: gem.kind === StatGem.Health ? -0.02 * gem.height : 0 }
        text: gem.value
        size: Math.max(1, gem.height * (text.length < 2 ? 0.58 : text.length < 3 ? 0.48 : 0.36))
        bold: true
        outlined: true
        color: "white"
    }
}
