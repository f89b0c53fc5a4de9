import QtQuick
import Tessivar.BattleViews
import Tessivar.Ui

// A button with a unit's picture and numbers.
BoardCellUI {
    width: 240
    height: 140
    button: tile
    icon: figure
    text: numbers

    TileButton {
        id: tile
        anchors.fill: parent

        Picture { id: figure; x: Theme.gapSmall; y: x; width: parent.height - 2 * y; height: width }
        Label {
            id: numbers
            anchors { left: figure.right; right: parent.right; verticalCenter: parent.verticalCenter }
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
