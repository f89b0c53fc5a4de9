pragma ComponentBehavior: Bound

import QtQuick
import Tessivar.Ui

// The citadel under the moon, with twinkling stars and drifting sparks. Only small things move, so a frame
// repaints little of it.
Picture {
    id: backdrop

    anchors.fill: parent
    sprite: "Backdrops/Night"
    fillMode: Picture.Crop

    Repeater {
        model: 10

        Picture {
            id: star

            required property int index
            property real glow

            x: backdrop.width * 0.68 * ((0.05 + index * 0.618) % 1)
            y: backdrop.height * (0.03 + 0.36 * ((index * 0.755) % 1))
            width: 30 + 10 * (index % 3)
            height: width
            sprite: "Fx/Spark@Diamond"
            opacity: glow

            SequentialAnimation on glow {
                loops: Animation.Infinite
                running: backdrop.visible

                PauseAnimation { duration: 430 * star.index }
                NumberAnimation { to: 1; duration: 900; easing.type: Easing.InOutSine }
                NumberAnimation { to: 0; duration: 1500; easing.type: Easing.InOutSine }
            }
        }
    }
    Motes { anchors.fill: parent }
}
