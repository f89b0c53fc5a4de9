import QtQuick
import Tessivar.Ui

// A rounded rectangle, a pill unless given a `radius`. Use it in place of a Rectangle with a radius, whose
// corners the software renderer draws jagged on a scaled stage.
//   color, borderColor, borderWidth
//   shading    from 0 (flat) to 1: how much lighter the top is, and darker the bottom
BoxItem {
    // The largest scale at which the item is shown, its ancestors' scales included.
    property real resolution: 1

    pixelScale: Stage.pixelScale * resolution
    radius: height / 2
}
