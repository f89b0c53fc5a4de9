pragma ComponentBehavior: Bound

import QtQuick
import Tessivar.App
import Tessivar.Ui

// Sprites with their paths.
ScrollGrid {
    id: sheet

    columns: 12
    cellHeight: 148

    delegate: Column {
        id: cell

        required property string modelData

        Picture { width: sheet.cellWidth; height: 104; sprite: cell.modelData }
        Label {
            width: sheet.cellWidth
            text: cell.modelData.replace("/", "/\n")
            size: 16
            color: Theme.textMuted
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
