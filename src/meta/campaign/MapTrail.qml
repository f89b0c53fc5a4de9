pragma ComponentBehavior: Bound

import QtQuick
import Tessivar.Ui

// A dotted way from one point to another, bowed to one side. It is golden once it is open.
Item {
    id: trail

    property point from
    property point to
    property real bow: 50
    property bool open: false
    readonly property real length: Math.hypot(to.x - from.x, to.y - from.y)

    Repeater {
        id: dots
        model: trail.visible ? 19 : 0

        Box {
            required property int index
            readonly property real along: (index + 1) / (dots.count + 1)
            readonly property real aside: Math.sin(along * Math.PI) * trail.bow / Math.max(1, trail.length)

            x: trail.from.x + (trail.to.x - trail.from.x) * along - (trail.to.y - trail.from.y) * aside - width / 2
            y: trail.from.y + (trail.to.y - trail.from.y) * along + (trail.to.x - trail.from.x) * aside - width / 2
            width: trail.open ? 17 : 13
            height: width
            color: trail.open ? Theme.goldBright : Theme.textDisabled
            borderColor: trail.open ? Theme.goldDeep : Theme.outline
        }
    }
}
