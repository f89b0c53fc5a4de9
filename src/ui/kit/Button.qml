import QtQuick
import Tessivar.Ui

// A gold-rimmed button in any tone, with `text` or `textKey` and an optional `sprite`.
TapArea {
    id: control

    property string tone: "Night"
    property color textColor: Theme.text
    property int size: 32
    property alias sprite: caption.sprite
    property alias label: caption.label

    implicitWidth: Math.max(220, caption.implicitWidth + leftPadding + rightPadding)
    implicitHeight: Theme.touch
    horizontalPadding: 32
    bottomPadding: 4

    background: Picture {
        sprite: "UI/Button@" + (control.enabled ? control.tone : "Slate")
        corner: 26
        greyscale: !control.enabled
        color: !control.enabled ? Theme.tintDisabled : control.down ? Theme.tintPressed : "white"
    }
    contentItem: caption

    Caption {
        id: caption
        spriteSize: control.size * 1.4
        greyscale: !control.enabled
        label.text: control.text
        label.size: control.size
        label.color: control.enabled ? control.textColor : Theme.textDisabled
    }
}
