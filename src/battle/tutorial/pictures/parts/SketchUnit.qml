import QtQuick
import Tessivar.Tutorial

// A unit on a tile of the SketchField that is its parent.
SketchFigure {
    required property int row
    required property int column
    readonly property SketchField sketchField: parent as SketchField

    x: sketchField.at(row, column).x
    y: sketchField.at(row, column).y + 26 * scale
    z: 1 + row
    scale: sketchField.scaleAt(row)
    enemy: column >= 4
}
