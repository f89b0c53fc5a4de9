pragma ComponentBehavior: Bound

import QtQuick
import Tessivar.Ui

// The player's energy as a figure and as crystals; those that are spent are dull.
Box {
    id: meter

    required property int current
    required property int cap

    width: 264
    height: 150
    radius: 26
    color: Qt.alpha(Theme.night, 0.85)
    borderColor: Theme.goldDeep

    Label {
        id: figure
        objectName: "battle.energy"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 6 }
        text: meter.current + "/" + meter.cap
        size: 40
        bold: true
        color: Theme.energy
    }
    Grid {
        anchors { horizontalCenter: parent.horizontalCenter; top: figure.bottom; topMargin: 2 }
        columns: 5
        columnSpacing: 4

        Repeater {
            model: 10

            Item {
                id: socket

                required property int index

                width: 42
                height: width

                Box { anchors.centerIn: parent; width: 10; height: 10; color: Theme.line; borderWidth: 0 }
                Picture {
                    objectName: socket.index < meter.current ? "energy.filled" : "energy.spent"
                    anchors.fill: parent
                    visible: socket.index < meter.cap
                    sprite: socket.index < meter.current ? "Stats/Energy" : "Stats/EnergySpent"
                }
            }
        }
    }
}
