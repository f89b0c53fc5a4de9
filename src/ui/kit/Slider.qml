import QtQuick
import QtQuick.Templates as T
import Tessivar.Ui

T.Slider {
    id: control

    implicitWidth: 440
    implicitHeight: Theme.touch
    focusPolicy: Qt.NoFocus
    hoverEnabled: false
    opacity: enabled ? 1 : 0.5

    background: ProgressBar {
        x: control.handle.width / 2 - 10
        y: (control.height - height) / 2
        width: control.width - 2 * x
        height: 22
        value: control.position
    }
    handle: Picture {
        x: control.visualPosition * (control.width - width)
        y: (control.height - height) / 2 + 1
        width: 62
        height: width
        sprite: "UI/Knob@Sapphire"
        scale: control.pressed ? 1.12 : 1
    }
}
