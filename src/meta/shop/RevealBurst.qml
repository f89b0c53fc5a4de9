pragma ComponentBehavior: Bound

import QtQuick
import Tessivar.Ui

// A ring and sparks that fly out from a point, each time it is `lit`.
Item {
    id: burst

    property bool lit: false
    property string tone: "Gold"
    // From 0 to 3.
    property int splendour: 0
    property real progress: 1
    readonly property real reach: 260 + 110 * splendour

    visible: progress < 1
    onLitChanged: lit ? flight.restart() : flight.complete()

    NumberAnimation {
        id: flight
        target: burst
        property: "progress"
        from: 0
        to: 1
        duration: 500 + 300 * burst.splendour
        easing.type: Easing.OutCubic
    }
    Picture {
        anchors.centerIn: parent
        width: 520
        height: width
        sprite: "Fx/Ring@" + burst.tone
        visible: burst.splendour > 0
        scale: 0.4 + burst.progress * burst.reach / 300
        opacity: 1 - burst.progress
    }
    Repeater {
        model: burst.lit ? 8 * (burst.splendour + 1) : 0

        Picture {
            required property int index
            readonly property real angle: index * 2.4
            readonly property real distance: burst.reach * burst.progress * (0.6 + 0.5 * ((index * 0.755) % 1))

            x: Math.cos(angle) * distance - width / 2
            y: Math.sin(angle) * distance - height / 2
            width: 50 + 22 * (index % 3)
            height: width
            sprite: "Fx/Spark@" + burst.tone
            opacity: Math.min(1, 3 * (1 - burst.progress))
        }
    }
}
