import QtQuick
import Tessivar.Ui

// A player's portrait with its base's hit points, centred on a point.
Portrait {
    id: base

    required property point at
    property bool enemy: false
    property alias hitPoints: gem.value
    property bool targeted: false

    x: at.x - width / 2
    y: at.y - height / 2
    width: 140
    sprite: enemy ? "Icons/overlord-helm@Dark" : "ProfileIcons/Knight"
    backTone: enemy ? "Crimson" : "Royal"

    Picture { anchors { fill: parent; margins: -0.2 * base.width } visible: base.targeted; sprite: "Fx/Ring@Fire" }
    StatGem { id: gem; x: base.width - width * 0.68; y: base.height - height * 0.92; width: base.width * 0.52; kind: StatGem.Health; value: 12 }
}
