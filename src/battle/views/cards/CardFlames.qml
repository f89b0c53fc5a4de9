pragma ComponentBehavior: Bound

import QtQuick
import Tessivar.Ui

// Fire along the foot of a card that is burnt. It fills the card.
Item {
    id: fire

    property real clock

    NumberAnimation on clock { from: 0; to: 2 * Math.PI; duration: 700; loops: Animation.Infinite; running: fire.visible }

    Repeater {
        model: 3

        Picture {
            required property int index

            x: fire.width * (0.36 + index * 0.14) - width / 2
            y: fire.height * 1.04 - height
            z: index % 2
            width: fire.width * (index % 2 ? 0.36 : 0.26)
            height: width
            sprite: "Icons/flame@Fire"
            glow: Theme.elements.Fire
            transformOrigin: Item.Bottom
            scale: 1 + 0.12 * Math.sin(fire.clock + index * 2.1)
        }
    }
    Motes { anchors.fill: parent; count: 10; tone: "Fire" }
}
