import QtQuick
import Tessivar.Tutorial
import Tessivar.Ui

// A unit on a tile of the SketchField that is its parent.
SketchFigure {
    required property int row
    required property int column

    x: parent.at(row, column).x
    y: parent.at(row, column).y + 26 * scale
    z: 1 + row
    scale: parent.scaleAt(row)
    enemy: column >= 4
}
