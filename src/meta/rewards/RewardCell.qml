import QtQuick
import Tessivar.Meta
import Tessivar.Ui

// One reward on a square tile, at any size.
RewardItemSlot {
    id: cell

    iconImage: symbol
    amountText: amount
    slotButton: tile
    implicitWidth: 200
    implicitHeight: implicitWidth

    TileButton {
        id: tile
        objectName: cell.objectName ? cell.objectName + ".button" : "reward"
        anchors.fill: parent

        Picture { anchors.fill: parent; sprite: "Fx/Glow@Gold"; opacity: 0.35 }
        Picture {
            id: symbol
            anchors { fill: parent; margins: cell.width * 0.14 }
            anchors { topMargin: cell.width * (amount.text ? 0.07 : 0.14); bottomMargin: cell.width * (amount.text ? 0.28 : 0.14) }
        }
        Label {
            id: amount
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: cell.width * 0.05 }
            size: Math.max(Theme.fontSmall, cell.width * 0.17)
            bold: true
            outlined: true
        }
    }
}
