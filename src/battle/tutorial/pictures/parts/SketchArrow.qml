pragma ComponentBehavior: Bound

import QtQuick
import Tessivar.Ui

// A row of chevrons between two points.
Item {
    id: arrow

    required property point from
    required property point to
    property color color: Theme.goldBright
    readonly property real length: Math.hypot(to.x - from.x, to.y - from.y)
    readonly property int count: Math.max(2, Math.round(length / 34))

    x: from.x
    y: from.y
    rotation: Math.atan2(to.y - from.y, to.x - from.x) * 180 / Math.PI

    Repeater {
        model: arrow.count

        Picture {
            required property int index
            readonly property real progress: index / (arrow.count - 1)

            x: arrow.length * progress - width / 2
            y: -height / 2
            width: 40 + 24 * progress
            height: width
            opacity: 0.6 + 0.4 * progress
            sprite: "UI/Glyphs/Right"
            color: arrow.color
        }
    }
}
