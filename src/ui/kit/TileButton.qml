import QtQuick
import Tessivar.Ui

// A tappable row or cell that holds whatever is put in it.
TapArea {
    id: control

    property bool selected: checked

    implicitWidth: 320
    implicitHeight: 104
    pressedScale: 0.985

    background: Panel {
        kind: Panel.Tile
        selected: control.selected
        color: !control.enabled ? Theme.tintDisabled : control.down ? Theme.tintPressed : "white"
    }
}
