import QtQuick
import Tessivar.Ui
import Tessivar.BattleViews

// The stone platform that both boards are set into, and its braziers.
Item {
    id: arena

    required property string region
    readonly property string tone: !region || region === "None" ? "Gold" : region

    anchors.fill: parent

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
    Repeater {
        model: [-8.9, 8.9]

        BillboardSprite {
            required property real modelData

            worldX: modelData; worldY: 0.6; worldZ: 4
            width: 120; height: 200

            Brazier { anchors.fill: parent; tone: arena.tone }
        }
    }
    Motes {
        y: parent.height / 2 - 540
        width: parent.width
        height: 640
        count: 12
        tone: arena.tone
    }
}
