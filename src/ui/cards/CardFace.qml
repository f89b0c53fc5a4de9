pragma ComponentBehavior: Bound

import QtQuick
import Tessivar.Ui

// The face of a card, wherever one is shown. Give it a `cardId`, or a `unitType` for a unit on the board,
// and a width; everything it draws but the highlight lies within its bounds. It takes no input.
Item {
    id: face

    property alias cardId: content.cardId
    property alias unitType: content.unitType

    // Below 0, or empty, these show what the content says.
    property int cost: -1
    property int attack: -1
    property int hitPoints: -1
    property string name
    property string rules
    // The rules are given, and an empty text stands.
    property bool rulesGiven: false
    property string artwork
    property string tribe: card.tribe
    // The emblem in the corner: the tribe's, or the element's for a card of no tribe.
    readonly property string defaultTribeSprite: tribe === "None" ? "Elements/" + card.element : "Tribes/" + tribe
    property string tribeSprite: defaultTribeSprite
    // The element whose landscape is drawn behind the art, and the rarity of the rim and gem.
    property string elementBackground: card.element
    property string rarity: card.rarity

    // The marks of the card's effects and keywords, at most three; the card's own unless given.
    property var effectIcons: card.effectIcons
    // A card of no tribe shows its element's emblem where the tribe's would be.
    property bool elementForNoTribe: true

    property color costColor: "white"
    property color attackColor: "white"
    property color hitPointsColor: "white"

    // Larger art, name and numbers in place of the rules, which could not be read at a small size.
    property bool compact: width < 190
    // How much of its right side lies under another card: the name and the hit points keep clear of it.
    property real coveredWidth: 0
    property bool greyscale: false
    property bool highlighted: false
    property color highlightColor: Theme.good
    // The largest scale at which the card is shown, its ancestors' scales included.
    property real resolution: 1
    // Keeps the face as one picture: for cards that turn, fade or move often, as those in a hand do.
    property bool cached: false
    // Whether a cached face is moving now. Without a GPU a layer is repainted in every frame, with all that lies
    // over it, so a face that keeps still is drawn part by part, unless it is faint: its parts would show
    // through each other.
    property bool moving: true

    readonly property var card: content.summary
    readonly property alias nameLabel: nameLabel
    readonly property alias rulesLabel: rulesLabel

    implicitWidth: Theme.cardWidth
    implicitHeight: width * Theme.cardHeight / Theme.cardWidth

    onVisibleChanged: if (visible) content.refresh()

    component Part: Picture {
        resolution: design.resolution
        greyscale: face.greyscale
    }
    component Gem: StatGem {
        width: face.compact ? 96 : 70
        resolution: design.resolution
        greyscale: face.greyscale
    }

    CardFaceData { id: content }

    Picture {
        anchors.centerIn: parent
        width: (design.width + 60) * design.scale
        height: (design.height + 60) * design.scale
        visible: face.highlighted
        sprite: "Cards/Frame/Highlight"
        color: face.highlightColor
        resolution: face.resolution
    }

    Item {
        id: sheet

        // A turned picture is resampled, which blurs text unless there are pixels to spare.
        readonly property real resolution: face.resolution * (face.cached ? 1.4 : 1)

        // The software renderer goes on showing a layer's old picture if it changed while it was not drawn.
        function isDrawn(): bool {
            let strength = face.visible ? 1 : 0
            for (let item = face; item && strength > 0; item = item.parent)
                strength *= item.opacity
            return strength > 0.002
        }

        anchors.fill: parent
        layer.enabled: face.cached && (face.moving || face.opacity < 1) && isDrawn()
        layer.smooth: true
        layer.textureSize.width: Math.round(width * Stage.pixelScale * resolution)
        layer.textureSize.height: Math.round(height * Stage.pixelScale * resolution)

        // Laid out at the theme's card size, and scaled.
        Item {
            id: design

            readonly property real resolution: scale * sheet.resolution
            readonly property string tone: face.card.element === "None" ? "Neutral" : face.card.element
            readonly property real covered: face.coveredWidth > 0 ? face.coveredWidth / scale : 0
            readonly property real artBottom: face.compact ? 282 : 212

            anchors.centerIn: parent
            width: Theme.cardWidth
            height: Theme.cardHeight
            scale: Math.min(face.width / width, face.height / height)

            Part { anchors.fill: parent; sprite: "Cards/Frame/Body@" + design.tone }
            Part {
                id: landscape
                x: 17
                y: 19
                width: 266
                height: design.artBottom - y
                sprite: "Elements/Backgrounds/" + face.elementBackground
                fillMode: Picture.Crop
                color: Theme.tintScenery
            }
            Part {
                anchors.centerIn: figure
                width: landscape.height - 12
                height: width
                visible: !face.card.isUnit && figure.sprite !== ""
                sprite: "Fx/RuneCircle@" + design.tone
                opacity: 0.55
            }
            Part {
                id: figure
                anchors { centerIn: landscape; verticalCenterOffset: -3 }
                width: landscape.height * (face.card.isUnit && !face.compact ? 0.98 : 0.88)
                height: width
                sprite: face.artwork || face.card.artwork
                glow: Qt.alpha(Theme.elements[face.card.element], 0.6)
            }
            Part {
                anchors.fill: parent
                sprite: (face.rarity === "Legendary" ? "Cards/Frame/CrownedRim@" : "Cards/Frame/Rim@")
                        + (face.rarity || "Common")
            }

            Part {
                x: 25
                y: banner.y + 40
                width: 250
                height: 400 - y
                visible: !face.compact
                sprite: "UI/Parchment"
                corner: 20

                Part {
                    anchors { centerIn: parent; verticalCenterOffset: -6 }
                    width: 110
                    height: width
                    visible: rulesLabel.text === ""
                    sprite: "UI/Emblem"
                    opacity: 0.14
                }
            }
            RichLabel {
                id: rulesLabel
                objectName: "card.rules"
                x: 34
                y: banner.y + banner.height + 10
                width: 232
                height: (face.card.isUnit ? 358 : 384) - y
                visible: !face.compact
                text: face.rulesGiven ? face.rules : face.rules || face.card.rules
                color: Theme.ink
                size: 23
                minimumPixelSize: 14
                fontSizeMode: Text.Fit
                wrapMode: Text.WordWrap
                lineHeight: 1
                horizontalAlignment: Text.AlignHCenter
            }

            Part {
                id: banner
                y: design.artBottom - 12
                width: parent.width
                height: face.compact ? 72 : 50
                sprite: "Cards/Frame/Banner@" + design.tone
                fillMode: Picture.Stretch
            }
            Label {
                id: nameLabel
                anchors { fill: banner; leftMargin: 20; rightMargin: Math.max(20, design.covered + 4); bottomMargin: 2 }
                text: face.name || face.card.name
                size: face.compact ? 38 : 26
                bold: true
                edge: Text.Raised
                fontSizeMode: Text.HorizontalFit
                horizontalAlignment: Text.AlignHCenter
            }
            Part {
                anchors.horizontalCenter: parent.horizontalCenter
                y: face.compact ? 352 : banner.y + banner.height - 13
                width: face.compact ? 48 : 26
                height: width
                sprite: face.rarity ? "Rarities/" + face.rarity : ""
            }

            Box {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 388
                width: Math.max(96, typeLabel.implicitWidth + 30)
                height: 30
                visible: !face.compact && typeLabel.text !== "" && design.covered < 20
                resolution: design.resolution
                color: Theme.night
                borderColor: face.greyscale ? Theme.textDisabled : Theme.goldDeep

                Label {
                    id: typeLabel
                    anchors.centerIn: parent
                    text: face.card.typeName
                    size: 19
                    bold: true
                    color: Theme.parchment
                }
            }
            Part {
                anchors { right: parent.right; top: parent.top; margins: 4 }
                width: face.compact ? 66 : 54
                height: width
                objectName: "card.tribe"
                visible: face.tribe !== "None" || face.elementForNoTribe
                sprite: face.tribeSprite
            }
            Column {
                x: 6
                y: costGem.height + 2

                // Fixed slots, as many as CardSummary allows: items made anew inside a cached layer leave
                // the software renderer showing the card that was there before.
                Repeater {
                    model: 3

                    Part {
                        required property int index

                        objectName: "card.effectIcon"
                        width: face.compact ? 56 : 41
                        height: width
                        visible: sprite !== ""
                        sprite: face.effectIcons[index] ?? ""
                    }
                }
            }

            Gem {
                id: costGem
                visible: value >= 0
                value: face.cost >= 0 ? face.cost : face.card.cost
                color: face.costColor
            }
            Gem {
                anchors.bottom: parent.bottom
                visible: face.card.isUnit || face.attack >= 0
                kind: StatGem.Attack
                value: face.attack >= 0 ? face.attack : face.card.attack
                color: face.attackColor
            }
            Gem {
                objectName: "card.hitPoints"
                anchors { right: parent.right; rightMargin: design.covered; bottom: parent.bottom }
                visible: face.card.isUnit || face.hitPoints >= 0
                kind: StatGem.Health
                value: face.hitPoints >= 0 ? face.hitPoints : face.card.hitPoints
                color: face.hitPointsColor
            }
        }
    }
}
