import QtQuick
import Tessivar.BattleViews
import Tessivar.Ui

// One side's board as a grid of buttons.
BoardView {
    width: grid.width
    height: grid.height
    cellsRoot: grid
    cellTemplate: TapArea {
        width: 190
        height: width
        background: Box {
            objectName: "image"
            radius: Theme.radius
            borderColor: Theme.line
            borderWidth: 2

            Box {
                objectName: "selectionOverlay"
                anchors.fill: parent
                visible: false
                radius: Theme.radius
                color: Qt.rgba(1, 1, 1, 0.18)
                borderColor: Theme.text
                borderWidth: 5
            }
        }
        contentItem: Label {
            objectName: "label"
            size: Theme.fontLarge
            bold: true
            horizontalAlignment: Text.AlignHCenter
        }
    }

    Grid { id: grid; columns: 4; spacing: Theme.gapSmall }
}
