import QtQuick
import Tessivar.Ui

// A card centred on a point.
CardFace {
    required property point at

    x: at.x - width / 2
    y: at.y - height / 2
    width: 280
    cached: rotation !== 0
}
