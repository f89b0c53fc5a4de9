import QtQuick
import Tessivar.Ui

// Darkens what lies beneath and keeps taps and the wheel from it. A tap on it is `clicked`.
TapArea {
    property alias color: shade.color

    anchors.fill: parent
    silent: true
    pressedScale: 1
    background: Rectangle { id: shade; color: Theme.dim }

    WheelHandler {}
}
