import QtQuick
import Tessivar.Ui

// The arena in perspective, for SketchTile and SketchUnit to stand on. Rows count from the far one, and
// columns from the left across both boards: 0 to 3 are the player's, 4 to 7 the enemy's.
Item {
    id: field

    // Pixels of the picture to one of the arena, whose middle lies at `centre`.
    property real zoom: 0.58
    property point centre: Qt.point(600, 290)

    readonly property real foreshortening: 0.78
    readonly property real convergence: 0.0003
    readonly property matrix4x4 projection: Qt.matrix4x4(
        zoom, -convergence * centre.x, 0, centre.x,
        0, zoom * foreshortening - convergence * centre.y, 0, centre.y,
        0, 0, 1, 0,
        0, -convergence, 0, 1)

    // A tile's middle, from the arena's.
    function onGround(row: real, column: real): point {
        return Qt.point(200 * column - (column < 4 ? 735 : 665), 225 * (row - 1))
    }
    function scaleAt(row: real): real { return zoom / (1 - convergence * onGround(row, 0).y) }
    // A tile's middle in the picture.
    function at(row: real, column: real): point {
        const ground = onGround(row, column)
        return Qt.point(centre.x + ground.x * scaleAt(row), centre.y + ground.y * foreshortening * scaleAt(row))
    }

    anchors.fill: parent

    Item {
        transform: Matrix4x4 { matrix: field.projection }

        Picture { anchors.centerIn: parent; width: 1760; height: 750; sprite: "Battle/Arena@Nature"; resolution: field.zoom * 1.1 }
    }
}
