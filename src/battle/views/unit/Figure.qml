import QtQuick
import Tessivar.Ui
import Tessivar.BattleViews

// A unit's picture, which turns red when it is hit.
UnitFigure {
    id: figure

    property alias glow: picture.glow
    // A figure scaled to its cell still stands on its feet.
    transformOrigin: Item.Bottom

    Picture {
        id: picture
        anchors.fill: parent
        sprite: figure.sprite
        mirror: figure.flipX !== figure.flipY
        rotation: figure.flipY ? 180 : 0
    }
    Picture {
        anchors.fill: parent
        visible: figure.flash > 0
        opacity: figure.flash
        sprite: figure.sprite
        mirror: picture.mirror
        rotation: picture.rotation
        glow: picture.glow
        color: Theme.health
    }
}
