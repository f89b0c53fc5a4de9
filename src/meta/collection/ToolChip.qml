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

    Box {
        anchors { fill: parent; margins: 2 }
        visible: chip.selected
        radius: Theme.radius
        color: Qt.alpha(Theme.gold, 0.22)
        borderColor: Theme.goldBright
        borderWidth: 3
    }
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
