import QtQuick
import Tessivar.Ui
import Tessivar.BattleViews

// The stone platform that both boards are set into, and its braziers.
Item {
    id: arena

    required property string region
    readonly property string tone: !region || region === "None" ? "Gold" : region

    anchors.fill: parent

    Repeater {
        model: [-9.55, 9.55]

        BillboardSprite {
            required property real modelData

            worldX: modelData; worldY: -1.1; worldZ: 0.2
            width: 120; height: 360
            pixelsPerUnit: 120

            Brazier { anchors.fill: parent; tone: arena.tone }
        }
    }
    BillboardSprite {
        mode: BillboardSprite.FixedYaw
        worldY: -0.9; worldZ: -3.73
        width: 1760; height: 180

        Picture { anchors.fill: parent; sprite: "Battle/ArenaWall@" + arena.tone }
    }
    GroundItem {
        width: 1760; height: 750

        Picture { anchors.fill: parent; sprite: "Battle/Arena@" + arena.tone }
    }
    Motes {
        y: parent.height / 2 - 540
        width: parent.width
        height: 640
        count: 12
        tone: arena.tone
    }
}
