import QtQuick
import Tessivar.BattleViews
import Tessivar.Ui

// One side's board as a grid of buttons.
BoardView {
    width: grid.width
    height: grid.height
    cellsRoot: grid
    cellTemplate: TapArea {
        id: cell

        property color color

        width: 190
        height: width
        background: Box {
            radius: Theme.radius
            color: cell.color
            borderColor: cell.checked ? Theme.text : Theme.line
            borderWidth: cell.checked ? 5 : 2
        }
        contentItem: Label { text: cell.text; size: Theme.fontLarge; bold: true; horizontalAlignment: Text.AlignHCenter }
    }

    Grid { id: grid; columns: 4; spacing: Theme.gapSmall }
}
