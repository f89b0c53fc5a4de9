pragma ComponentBehavior: Bound

import QtQuick
import Tessivar.Ui

// Specks of light that drift upwards through the item. They are spread evenly rather than by chance, so
// that a screenshot is the same on every run. They follow the stage's ambient clock, whose steps slow specks
// do not show.
Item {
    id: field

    property int count: 18
    property string tone: "Gold"

    Repeater {
        model: field.count

        Picture {
            id: mote

            required property int index
            readonly property real across: (0.13 + index * 0.618) % 1
            readonly property real depth: (index * 0.755) % 1
            readonly property real period: 11 + 9 * mote.across
            readonly property real life: (Stage.ambientClock / period + index * 0.57) % 1

            x: across * field.width + 40 * Math.sin(life * 7 + index)
            y: field.height * (1 - life * (0.45 + 0.5 * depth))
            width: 16 + 6 * (index % 4)
            height: width
            sprite: "Fx/Mote@" + field.tone
            opacity: Math.sin(life * Math.PI)
        }
    }
}
