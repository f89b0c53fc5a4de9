pragma ComponentBehavior: Bound

import QtQuick
import Tessivar.Ui

// Shows that the game is waiting. It turns while it is visible.
Item {
    id: spinner

    readonly property int beads: 8
    property real turn

    implicitWidth: 96
    implicitHeight: width

    NumberAnimation on turn { from: 0; to: 1; duration: 1100; loops: Animation.Infinite; running: spinner.visible }

    Repeater {
        model: spinner.beads

        Picture {
            required property int index
            readonly property real angle: 2 * Math.PI * index / spinner.beads
            readonly property real age: (spinner.turn - index / spinner.beads + 1) % 1

            x: (spinner.width - width) / 2 * (1 + Math.sin(angle))
            y: (spinner.height - height) / 2 * (1 - Math.cos(angle))
            width: spinner.width * 0.28
            height: width
            sprite: "Stats/Energy"
            opacity: 1 - 0.85 * age
            scale: 1 - 0.45 * age
        }
    }
}
