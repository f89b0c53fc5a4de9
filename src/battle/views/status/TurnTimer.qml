import QtQuick
import Tessivar.BattleViews
import Tessivar.Ui

// The turn timer in both its forms; they hang from its top edge. It draws nothing while there is time enough.
TurnTimerView {
    id: view

    width: 480
    height: 88
    container: countdown
    fillBar: bar
    timeText: seconds
    speedTimerContainer: race
    myFillBar: mine.bar
    myTimeText: mine.seconds
    myLabel: mine.label
    enemyFillBar: theirs.bar
    enemyTimeText: theirs.seconds
    enemyLabel: theirs.label

    component Plate: Box { width: parent.width; color: Qt.alpha(Theme.night, 0.85); borderColor: Theme.goldDeep; visible: false }
    component Seconds: Label {
        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        width: 52
        bold: true
        horizontalAlignment: Text.AlignHCenter
    }
    component Lane: Item {
        property alias label: laneLabel
        property alias bar: laneBar
        property alias seconds: laneSeconds

        width: parent.width
        height: 36

        Label { id: laneLabel; x: Theme.gap; width: 100; height: parent.height; size: 24; bold: true }
        StatusBar {
            id: laneBar
            anchors { left: laneLabel.right; right: laneSeconds.left; rightMargin: Theme.gapSmall; verticalCenter: parent.verticalCenter }
        }
        Seconds { id: laneSeconds; objectName: parent.objectName + ".seconds"; size: 30 }
    }

    Plate {
        id: countdown
        objectName: "timer.countdown"
        height: 60

        Picture { id: glass; x: 20; anchors.verticalCenter: parent.verticalCenter; width: 40; height: 40; sprite: "Icons/sands-of-time@Gold" }
        StatusBar {
            id: bar
            anchors { left: glass.right; right: seconds.left; margins: Theme.gapSmall; verticalCenter: parent.verticalCenter }
        }
        Seconds { id: seconds; objectName: "timer.seconds"; size: 38 }
    }
    Plate {
        id: race
        objectName: "timer.speed"
        height: view.height
        radius: 26

        Lane { id: mine; y: 8; objectName: "timer.mine" }
        Lane { id: theirs; y: 44; objectName: "timer.theirs" }
    }
}
