import QtQuick
import Tessivar.Ui

// Bobs over the place where the player is to go next.
Picture {
    id: marker

    width: 76
    height: width
    sprite: "Icons/plain-arrow@Gold"
    glow: Theme.outline
    transform: Translate {
        SequentialAnimation on y {
            loops: Animation.Infinite
            running: marker.visible

            NumberAnimation { from: 0; to: -16; duration: 550; easing.type: Easing.OutQuad }
            NumberAnimation { from: -16; to: 0; duration: 550; easing.type: Easing.InQuad }
        }
    }
}
