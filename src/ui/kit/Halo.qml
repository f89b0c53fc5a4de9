import QtQuick
import Tessivar.Ui

// Soft light or shadow round the edges of its parent, drawn behind it.
Picture {
    property real spread: 32

    anchors.fill: parent
    anchors.margins: -spread
    z: -1
    sprite: "Fx/Halo"
    corner: 64
    color: Theme.gold
}
