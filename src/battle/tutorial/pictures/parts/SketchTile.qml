import QtQuick
import Tessivar.Tutorial
import Tessivar.Ui

// A lit tile of the SketchField that is its parent.
Item {
    id: tile

    required property int row
    required property int column
    property color color: Theme.good
    // The mark of a row that is open to the base.
    property bool arrow: false
    readonly property SketchField sketchField: parent as SketchField
    readonly property point ground: sketchField.onGround(row, column)

    transform: Matrix4x4 { matrix: tile.sketchField.projection }

    Picture {
        x: tile.ground.x - width / 2
        y: tile.ground.y - height / 2
        width: 200
        height: 225
        sprite: "Battle/TileLight"
        color: tile.arrow ? Theme.elements.Fire : tile.color

        Picture { anchors.centerIn: parent; width: 100; height: 125; visible: tile.arrow; sprite: "Battle/Arrow" }
    }
}
