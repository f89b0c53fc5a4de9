pragma ComponentBehavior: Bound

import QtQuick
import Tessivar.Ui

// The flames in the bowl of Battle/Brazier.svg, whose top left corner is the origin. They flicker with the
// stage's ambient clock.
Item {
    id: brazier

    required property string tone
    readonly property real shown: Stage.ambientClock % 3.6 / 3.6 * 2 * Math.PI

    Picture {
        x: -60; y: -125
        width: 240; height: 240
        sprite: "Fx/Glow@" + brazier.tone
        opacity: 0.5 + 0.1 * Math.sin(brazier.shown * 5)
    }
    Repeater {
        model: 3

        Picture {
            required property int index

            x: [8, 44, 20][index]
            y: 18 - height
            width: index === 2 ? 80 : 68
            height: width * 1.5
            transformOrigin: Item.Bottom
            scale: 0.86 + 0.14 * Math.sin(brazier.shown * (4 + index) + 2 * index)
            sprite: "Battle/Flame@" + brazier.tone
        }
    }
}
