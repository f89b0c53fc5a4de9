import QtQuick
import Tessivar.Ui

// The popup of damage, centred on a point.
Picture {
    id: hit

    required property point at
    property int damage: 1

    x: at.x - width / 2
    y: at.y - height / 2
    width: 136
    height: 120
    fillMode: Picture.Stretch
    sprite: "Battle/Burst@Legendary"

    Label { anchors.centerIn: parent; text: -hit.damage; size: 52; bold: true; outlined: true; color: Theme.health }
}
