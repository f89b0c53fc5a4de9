import QtQuick
import Tessivar.Ui
import Tessivar.BattleViews

// The light on one slab of the arena. The slab itself is part of the arena's picture.
BoardWorldCellView {
    id: tile

    tileRenderer: tileLight
    highlightRenderer: highlight
    targetRenderer: target
    arrowRenderer: arrow

    property real pulse

    function solid(color: color): color { return Qt.rgba(color.r, color.g, color.b, 1) }

    width: 200
    height: 225

    Picture {
        id: tileLight
        anchors.fill: parent
        z: tile.tileOrder
        visible: tile.tileLit && !highlight.visible
        sprite: "Battle/TileLight"
        color: Theme.goldBright
        opacity: 0.6
    }
    Picture {
        id: highlight
        anchors.fill: parent
        z: tile.highlightOrder
        visible: tile.highlightColor.a > 0
        sprite: "Battle/TileLight"
        color: Qt.lighter(tile.solid(tile.highlightColor), 1.25)
        opacity: tile.beckons ? Math.min(1, tile.highlightColor.a + 0.3 + 0.2 * tile.pulse) : tile.highlightColor.a
    }
    Picture {
        id: target
        anchors.fill: parent
        z: tile.highlightOrder + 1
        visible: tile.targetColor.a > 0
        sprite: "Battle/TileTarget"
        color: tile.solid(tile.targetColor)
    }
    Picture {
        id: arrow
        x: 52 + 14 * tile.pulse
        y: 50
        width: 100
        height: 125
        z: tile.highlightOrder + 2
        visible: tile.showsArrow
        sprite: "Battle/Arrow"
        opacity: 0.9
    }
    SequentialAnimation on pulse {
        running: tile.beckons
        loops: Animation.Infinite

        NumberAnimation { from: 1; to: 0; duration: 600; easing.type: Easing.InOutSine }
        NumberAnimation { to: 1; duration: 600; easing.type: Easing.InOutSine }
    }
}
