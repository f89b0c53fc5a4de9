import QtQuick
import Tessivar.Ui

// One tab. Whoever owns the tabs sets `checked`; Tabs does so for a plain row of them.
TapArea {
    id: control

    property alias sprite: caption.sprite
    property alias label: caption.label

    implicitWidth: Math.max(200, caption.implicitWidth + leftPadding + rightPadding)
    implicitHeight: Theme.touch
    horizontalPadding: Theme.gap
    pressedScale: 1

    background: Rectangle {
        gradient: Gradient {
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 1; color: Qt.alpha(Theme.gold, control.checked ? 0.3 : control.down ? 0.15 : 0) }
        }

        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: control.checked ? 4 : 2
            color: control.checked ? Theme.goldBright : Theme.line
            // The software renderer paints over parts of a thin opaque rectangle on a scaled stage.
            opacity: 0.99
        }
    }
    contentItem: caption

    Caption {
        id: caption
        label.text: control.text
        label.size: 30
        label.color: !control.enabled ? Theme.textDisabled : control.checked ? Theme.goldBright : Theme.textMuted
    }
}
