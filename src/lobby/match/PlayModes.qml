import QtQuick
import Tessivar.Lobby
import Tessivar.Ui

PlayModePanel {
    anchors.fill: parent
    visible: false
    pveButton: pve
    pvpButton: pvp
    backButton: page.backButton
    pveLockedOverlay: pve.lock
    pvpLockedOverlay: pvp.lock
    pveLockText: pve.lock.label
    pvpLockText: pvp.lock.label
    pvpScheduleText: hours

    component Mode: SceneryTile {
        id: mode

        // "pve" or "pvp".
        property string kind
        property alias lock: lock

        objectName: "modes." + kind
        width: 680
        height: 780
        locked: lock.visible
        textKey: "lobby.modes." + kind
        caption: Tr.texts.get("lobby.modes." + kind + ".sub")

        LockNotice { id: lock; objectName: mode.objectName + ".lock" }
    }

    Page {
        id: page
        objectName: "modes"
        titleKey: "lobby.modes.title"

        Row {
            anchors.centerIn: parent
            spacing: 64

            Mode { id: pve; kind: "pve"; scenery: "Dark"; figure: "warlock-hood"; tone: "Dark" }
            Mode {
                id: pvp
                kind: "pvp"
                scenery: "Light"
                figure: "sword-clash"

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
