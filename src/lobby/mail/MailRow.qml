import QtQuick
import Tessivar.Lobby
import Tessivar.Ui

MailItemView {
    id: row

    height: 116
    titleText: title
    dateText: date
    unreadDot: dot
    expiryIcon: hourglass
    claimedIcon: check
    background: plate
    selectButton: area
    normalColor: Theme.surface
    selectedColor: Theme.surfaceRaised
    claimedColor: Qt.darker(Theme.surface, 1.4)

    TapArea {
        id: area
        objectName: "mailbox.row"
        anchors.fill: parent
        pressedScale: 0.985

        Box { id: plate; anchors.fill: parent; radius: Theme.radius; borderColor: row.isSelected ? Theme.gold : Theme.line }
        Picture {
            id: envelope
            x: 20
            anchors.verticalCenter: parent.verticalCenter
            width: 72
            height: width
            sprite: "Icons/envelope@Gold"
            greyscale: check.visible
        }
        Badge { id: dot; anchors { horizontalCenter: envelope.right; top: envelope.top; horizontalCenterOffset: -4 } }
        Label {
            id: title
            anchors { left: envelope.right; right: check.left; margins: Theme.gap; top: parent.top; topMargin: 20 }
            bold: true
            elide: Text.ElideRight
        }
        RichLabel { id: date; anchors { left: title.left; top: title.bottom; topMargin: 10 } size: 24; color: Theme.textMuted }
        Picture {
            id: check
            anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
            width: 44
            height: width
            sprite: "UI/Glyphs/Check"
            color: Theme.good
        }
        Picture { id: hourglass; anchors.fill: check; sprite: "Icons/sands-of-time"; color: Theme.warning }
    }
}
