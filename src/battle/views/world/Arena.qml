pragma ComponentBehavior: Bound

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

    // A strip of the backdrop, as the whole of it shows there.
    component BackdropStrip: Item {
        id: strip

        width: arena.width
        clip: true

        Item {
            y: -strip.y
            width: arena.width
            height: arena.height

            BattleBackdrop { region: arena.region }
        }
    }

    // Drawing in perspective is slow without a GPU, so what moves only with the camera is kept as a picture.
    SceneryBand {
        id: band
        scenery: placed
        still: arena.withoutGpu ? picture : null
        clip: true

        Item {
            y: -band.y
            width: arena.width
            height: arena.height

            BattleBackdrop { region: arena.region }
            Item {
                id: placed
                anchors.fill: parent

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
        }
    }
    // It takes the picture, which the StillPicture shows: shown itself, it would be drawn again in every frame.
    ShaderEffectSource {
        id: picture
        x: band.x; y: band.y; width: band.width; height: band.height
        visible: arena.withoutGpu && height > 0
        opacity: 0
        sourceItem: visible ? band : null
        hideSource: visible
        textureMirroring: ShaderEffectSource.NoMirroring
        live: false
        textureSize.width: Math.round(width * Stage.pixelScale)
        textureSize.height: Math.round(height * Stage.pixelScale)
    }
    StillPicture {
        x: band.x; y: band.y; width: band.width; height: band.height
        visible: picture.visible
        source: picture
    }
    // Each covers a pixel of the band, whose edge rows the layer draws faintly.
    BackdropStrip { height: band.y + 1 / Stage.pixelScale }
    BackdropStrip { y: band.y + band.height - 1 / Stage.pixelScale; height: arena.height - y }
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
