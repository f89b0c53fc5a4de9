import QtQuick
import Tessivar.Ui
import Tessivar.BattleViews

// The stone platform that both boards are set into, between two braziers and before its landscape.
Item {
    id: arena

    required property string region
    readonly property string tone: !region || region === "None" ? "Gold" : region
    readonly property bool withoutGpu: GraphicsInfo.api === GraphicsInfo.Software

    component BrazierPlace: BillboardSprite {
        required property real modelData

        worldX: 9.55 * modelData; worldY: -1.1; worldZ: 0.2
        width: 120; height: 360
        pixelsPerUnit: 120
    }

    anchors.fill: parent

    // Never seen. Without a GPU, repainting the boards as one rectangle takes less time than repainting the
    // ragged outline of all that moves on them.
    Rectangle {
        anchors { centerIn: parent; verticalCenterOffset: -100 }
        width: 1920
        height: 540
        visible: arena.withoutGpu

        ColorAnimation on color {
            from: Theme.night; to: Theme.surface; duration: 400
            loops: Animation.Infinite
            running: arena.withoutGpu
        }
    }
    // Drawing in perspective is slow without a GPU, so what moves only with the camera is kept as a picture.
    Item {
        anchors.fill: parent
        layer.enabled: arena.withoutGpu
        layer.textureSize: Qt.size(Math.round(width * Stage.pixelScale), Math.round(height * Stage.pixelScale))

        BattleBackdrop { region: arena.region }
        Repeater {
            model: [-1, 1]

            BrazierPlace {
                Picture { anchors.fill: parent; sprite: "Battle/Brazier" }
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
    }
    Repeater {
        model: [-1, 1]

        BrazierPlace {
            BrazierFire { tone: arena.tone }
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
