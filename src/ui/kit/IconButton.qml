import QtQuick
import Tessivar.Ui

// A round button with a `sprite`; a `text` or `textKey` hangs below it.
TapArea {
    id: control

    property string sprite
    property string tone: "Night"
    property real spriteShare: 0.52
    property alias label: label

    implicitWidth: Theme.touch
    implicitHeight: implicitWidth
    pressedScale: 0.92

    background: Picture {
        sprite: "UI/RoundButton@" + (control.enabled ? control.tone : "Slate")
        greyscale: !control.enabled
        color: control.enabled ? "white" : Theme.tintDisabled
    }
    contentItem: Caption {
        sprite: control.sprite
        spriteSize: control.width * control.spriteShare
        greyscale: !control.enabled
        label.color: control.enabled ? Theme.goldBright : Theme.textDisabled
    }

    Label {
        id: label
        anchors { top: parent.bottom; topMargin: 4; horizontalCenter: parent.horizontalCenter }
        text: control.text
        size: 24
        bold: true
        outlined: true
        color: control.enabled ? Theme.text : Theme.textDisabled
    }
}
