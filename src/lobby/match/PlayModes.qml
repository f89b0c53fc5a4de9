import QtQuick
import Tessivar.Lobby
import Tessivar.Ui

PlayModePanel {
    anchors.fill: parent
    visible: false
    pveButton: pve
    pvpButton: pvp
    backButton: page.backButton
    pveLockedOverlay: pveLock
    pvpLockedOverlay: pvpLock
    pveLockText: pveLock.label
    pvpLockText: pvpLock.label
    pvpScheduleText: hours

    Page {
        id: page
        objectName: "modes"
        titleKey: "lobby.modes.title"

        Row {
            anchors.centerIn: parent
            spacing: 64

            SceneryTile {
                id: pve
                objectName: "modes.pve"
                width: 680
                height: 780
                scenery: "Dark"
                figure: "warlock-hood"
                tone: "Dark"
                locked: pveLock.visible
                textKey: "lobby.modes.pve"
                caption: Tr.texts.get("lobby.modes.pve.sub")

                LockNotice { id: pveLock; objectName: "modes.pve.lock" }
            }
            SceneryTile {
                id: pvp
                objectName: "modes.pvp"
                width: 680
                height: 780
                scenery: "Light"
                figure: "sword-clash"
                locked: pvpLock.visible
                textKey: "lobby.modes.pvp"
                caption: Tr.texts.get("lobby.modes.pvp.sub")

                LockNotice { id: pvpLock; objectName: "modes.pvp.lock" }
                Toast {
                    id: hours
                    objectName: "modes.hours"
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 28 }
                    maximumWidth: parent.width - 60
                    implicitHeight: label.contentHeight + Theme.gap
                    label.size: 24
                }
            }
        }
    }
}
