import QtQuick
import Tessivar.Lobby
import Tessivar.Ui

MatchingPanel {
    id: matching

    anchors.fill: parent
    visible: false
    statusText: progress
    scheduleText: hours
    cancelButton: cancel

    Modal {
        objectName: "matching"
        titleKey: "lobby.modes.pvp"
        closable: false
        panelHeight: 720

        Spinner { objectName: "matching.spinner"; anchors.centerIn: swords; width: 190; visible: matching.isMatching }
        Picture {
            id: swords
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 80 }
            width: matching.isMatching ? 84 : 150
            height: 84
            scale: matching.isMatching ? 1 : 2
            resolution: 2
            sprite: "Icons/crossed-swords@Gold"
            greyscale: !matching.isMatching
        }
        LocalizedFontLabel {
            id: progress
            objectName: "matching.status"
            anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 250; bottom: hours.top }
            size: Theme.fontLarge
            adjustSize: true
            bold: true
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
        Label {
            id: hours
            anchors { left: parent.left; right: parent.right; bottom: cancel.top; bottomMargin: 32 }
            size: 24
            color: Theme.textMuted
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
        SecondaryButton {
            id: cancel
            objectName: "matching.cancel"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            width: 360
            textKey: matching.isMatching ? "kit.cancel" : "lobby.close"
        }
    }
}
