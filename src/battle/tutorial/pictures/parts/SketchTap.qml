import QtQuick
import Tessivar.Ui

// A finger on a point, with the tap's place in a series if it has one.
Item {
    id: tap

    required property point at
    property int number: 0

    x: at.x
    y: at.y

    Picture {
        anchors.centerIn: parent
        width: 110
        height: width
        sprite: "Fx/Ring"

        SequentialAnimation on scale {
            running: tap.visible
            loops: Animation.Infinite

            NumberAnimation { from: 0.4; to: 1; duration: 700; easing.type: Easing.OutQuad }
            PauseAnimation { duration: 300 }
        }
    }
    Picture { x: -30; y: -8; width: 104; height: width; sprite: "Icons/pointing@Silver" }
    Box {
        x: 66; y: 30; width: 48; height: width
        visible: tap.number > 0
        color: Theme.goldBright
        borderColor: Theme.ink
        borderWidth: 3

        Label { anchors.centerIn: parent; text: tap.number; size: 30; bold: true; color: Theme.ink }
    }
}
