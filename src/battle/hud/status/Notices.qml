import QtQuick
import Tessivar.BattleHud
import Tessivar.Ui

// The turn banner across the middle and the toast above the hand. Both let taps through.
NoticeView {
    id: view

    // From the bottom edge.
    required property real toastRaise

    anchors.fill: parent
    toast: message
    banner: turnBanner

    Item {
        id: turnBanner
        anchors { centerIn: parent; verticalCenterOffset: -90 }
        width: 760
        height: 140
        visible: false
        scale: 0.85 + 0.15 * opacity

        Picture {
            anchors { fill: parent; margins: -110; leftMargin: -260; rightMargin: -260 }
            sprite: "Fx/Glow"
            fillMode: Picture.Stretch
            color: view.announcesMyTurn ? Theme.gold : Theme.enemy
        }
        Ribbon {
            anchors.fill: parent
            tone: view.announcesMyTurn ? "Royal" : "Crimson"
            textKey: view.announcesMyTurn ? "battle.banner.mine" : "battle.banner.enemy"
            label.objectName: "battle.banner"
            label.size: 76
        }
    }
    Toast {
        id: message
        label.objectName: "battle.toast"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: view.toastRaise }
        visible: false
    }
}
