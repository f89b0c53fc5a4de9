import QtQuick
import QtQuick.Templates as T
import Tessivar.Ui

// A grid over a model, `columns` cells wide.
GridView {
    property int columns: 4

    clip: true
    cellWidth: Math.floor((width - Theme.gap) / columns)
    cellHeight: cellWidth
    boundsBehavior: Flickable.StopAtBounds
    T.ScrollBar.vertical: ScrollBar {}
}
