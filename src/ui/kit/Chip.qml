import QtQuick
import Tessivar.Ui

// A small choice that is on or off, such as a filter.
TapArea {
    id: control

    property alias sprite: caption.sprite
    property alias label: caption.label
    // Its colour while checked.
    property color color: Theme.gold

    checkable: true
    implicitWidth: Math.max(Theme.touch, caption.implicitWidth + leftPadding + rightPadding)
    implicitHeight: Theme.touch
    horizontalPadding: text.length > 3 || (text && sprite) ? 26 : 8
    topInset: 8
    bottomInset: 8
    opacity: enabled ? 1 : 0.5

    background: Box {
        borderColor: control.checked ? Qt.lighter(control.color, 1.3) : Theme.line
        color: control.checked ? control.color : Theme.surfaceRaised
        shading: 0.4
    }
    contentItem: caption

    Caption {
        id: caption
        spriteSize: 48
        label.text: control.text
        label.size: 26
        label.color: control.checked ? Theme.ink : Theme.text
    }
}
