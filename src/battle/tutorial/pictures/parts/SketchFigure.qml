import QtQuick
import Tessivar.Ui

// A unit as the boards show it. The origin is its feet.
Item {
    id: figure

    property alias unitType: content.unitType
    property bool enemy: false
    property int damage: 0
    property bool ready: false
    property bool selected: false
    // The unit's summary: a map, whose fields are read by name.
    readonly property var card: content.summary

    CardFaceData { id: content }
    Picture { x: -90; y: -45; width: 180; height: 80; sprite: figure.card.artwork ? "Battle/Footing@" + figure.card.element : "" }
    Picture {
        x: -92; y: -50; width: 184; height: 92
        visible: figure.ready || figure.selected
        fillMode: Picture.Stretch
        sprite: figure.selected ? "Fx/Ring@Legendary" : "Fx/Ring@Emerald"
    }
    Picture {
        x: -width / 2
        y: 10 - height
        width: glow.a > 0 ? 176 : 156
        height: width
        sprite: figure.card.artwork
        mirror: figure.enemy
        glow: figure.selected ? Theme.goldBright : figure.ready ? Theme.good : "transparent"
        resolution: figure.scale
    }
    StatGem { x: -92; y: -22; width: 66; kind: StatGem.Attack; value: figure.card.attack; resolution: figure.scale }
    StatGem {
        x: 26; y: -22; width: 66
        kind: StatGem.Health
        value: figure.card.hitPoints - figure.damage
        color: figure.damage > 0 ? Theme.bad : "white"
        resolution: figure.scale
    }
}
