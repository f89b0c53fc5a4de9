import QtQuick
import Tessivar.Lobby
import Tessivar.Ui

// Lies over a choice that is not open, and says what opens it.
Item {
    property alias label: reason

    anchors.fill: parent

    Rectangle { anchors { fill: parent; margins: 5 } color: Qt.alpha(Theme.night, 0.5) }
    Picture { id: padlock; anchors { centerIn: parent; verticalCenterOffset: -120 } width: 150; height: width; sprite: "Icons/padlock@Gold" }
    Box {
        anchors { fill: reason; margins: -18 }
        visible: reason.visible
        radius: Theme.radius
        color: Qt.alpha(Theme.well, 0.9)
        borderColor: Theme.goldDeep
    }
    Label {
        id: reason
        anchors { horizontalCenter: parent.horizontalCenter; top: padlock.bottom; topMargin: 40 }
        width: parent.width - 140
        size: 30
        bold: true
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
    }
}
