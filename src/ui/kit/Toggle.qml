import QtQuick
import Tessivar.Ui

// A switch, with its text (if any) on the left.
TapArea {
    id: control

    property alias label: label

    checkable: true
    implicitWidth: indicator.width + (text ? label.implicitWidth : 0)
    implicitHeight: Theme.touch
    pressedScale: 1
    opacity: enabled ? 1 : 0.5

    contentItem: label
    indicator: Box {
        x: control.width - width
        y: (control.height - height) / 2
        width: 108
        height: 52
        color: control.checked ? Theme.goldDeep : Theme.well
        borderColor: control.checked ? Theme.goldBright : Theme.line

        Picture {
            x: control.checked ? parent.width - width + 4 : -4
            anchors { verticalCenter: parent.verticalCenter; verticalCenterOffset: 1 }
            width: 62
            height: width
            sprite: control.checked ? "UI/Knob@Gold" : "UI/Knob@Slate"
            greyscale: !control.checked

            Behavior on x { enabled: control.visible; NumberAnimation { duration: Theme.quick } }
        }
    }

    Label {
        id: label
        rightPadding: control.indicator.width + Theme.gap
        text: control.text
        elide: Text.ElideRight
    }
}
