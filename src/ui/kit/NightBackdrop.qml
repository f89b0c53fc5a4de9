pragma ComponentBehavior: Bound

import QtQuick
import Tessivar.Ui

// The citadel under the moon, with twinkling stars and drifting sparks. Only small things move, so a frame
// repaints little of it, and they move with the rest of the ambient motion.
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
            // Each star waits a little longer than the one before it, brightens and fades, over and over,
            // with the stage's ambient clock.
            readonly property real wait: 0.43 * index
            readonly property real along: Stage.ambientClock % (wait + 2.4) - wait
            readonly property real glow: along < 0 ? 0
                                                   : along < 0.9 ? (1 - Math.cos(Math.PI * along / 0.9)) / 2
                                                                 : (1 + Math.cos(Math.PI * (along - 0.9) / 1.5)) / 2

            x: backdrop.width * 0.68 * ((0.05 + index * 0.618) % 1)
            y: backdrop.height * (0.03 + 0.36 * ((index * 0.755) % 1))
            width: 30 + 10 * (index % 3)
            height: width
            sprite: "Fx/Spark@Diamond"
            opacity: glow
        }
    }
    Motes { anchors.fill: parent }
}
