import QtQuick
import Tessivar.Ui

// Darkens what lies beneath and keeps taps and the wheel from it. A tap on it is `clicked`.
TapArea {
    id: dim

    property color color: Theme.dim

    anchors.fill: parent
    silent: true
    pressedScale: 1
    background: Rectangle { color: dim.color }

    WheelHandler {}
}
