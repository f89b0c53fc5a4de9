pragma ComponentBehavior: Bound

import QtQuick
import Tessivar.BattleViews

// One side's cells, row by row from the far one and from left to right. They match the slabs of
// Battle/Arena.svg. Tiles, figures and numbers go into layers of the world that both boards share.
BoardWorldView {
    id: board

    objectName: isEnemy ? "board.enemy" : "board.local"
    anchors.fill: parent

    Repeater {
        model: 12

        BoardTile {
            id: cell

            required property int index
            readonly property int column: index % 4
            readonly property int dataIndex: board.isEnemy ? index + 3 - 2 * column : index
            readonly property real across: (board.isEnemy ? 1.35 : -7.35) + 2 * column
            readonly property real depth: 2.25 * (1 - Math.floor(index / 4))

            objectName: board.objectName + "." + dataIndex
            worldX: across
            worldZ: depth
            unitView: Unit {
                objectName: cell.objectName + ".unit"
                parent: board
                worldX: cell.across
                worldZ: cell.depth - 0.35
                phase: cell.index * 0.37 + (board.isEnemy ? 0.9 : 0)
            }
        }
    }
}
