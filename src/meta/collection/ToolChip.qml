import QtQuick
import Tessivar.Ui

// A square button with its text under its `sprite`, for toolbars that have no room for the kit's chips.
TileButton {
    id: chip

    property string sprite
    readonly property bool flat: /^(Icons|UI\/Glyphs)\//.test(sprite)

    implicitWidth: 100
    implicitHeight: Theme.touch
    pressedScale: 0.94

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: chip.flat ? 11 : 7
        width: chip.flat ? 40 : 48
        height: width
        sprite: chip.sprite
        color: chip.flat ? Theme.gold : "white"
    }
    Label {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 8 }
        text: chip.text
        size: Theme.fontSmall
        color: chip.selected ? Theme.goldBright : Theme.text
    }
}
