import QtQuick
import Tessivar.Meta
import Tessivar.Ui

// One card of a pack. The rarer it is, the more light breaks out when it is turned.
GachaCardSlot {
    id: slot

    readonly property string tone: rarityName || "Common"
    readonly property int splendour: ({ Common: 0, Rare: 1, Epic: 2, Legendary: 3 })[tone] ?? -1
    readonly property alias faceUp: front.visible

    width: 310
    height: back.implicitHeight
    button: tap
    backRoot: back
    frontRoot: front
    rarityGlow: glow
    newBadge: sparkle
    statusText: status

    Halo { color: Theme.shadow; spread: 20 }
    Halo { id: glow; spread: 44; visible: false }
    CardBack { id: back; width: slot.width }
    Item {
        id: front
        objectName: slot.objectName + ".face"
        anchors.fill: parent
        visible: false

        CardFace { width: slot.width; cardId: slot.cardId; cached: true; rules: slot.effectText; rulesGiven: true; effectIcons: []; elementForNoTribe: false }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: Theme.gap }
            spacing: Theme.gapSmall

            Picture { width: 44; height: width; sprite: slot.gemSprite }
            Heading {
                height: 44
                size: Theme.fontLarge
                textKey: "rarity." + slot.tone.toLowerCase()
                color: Qt.lighter(slot.borderColor, 1.45)
                edge: Text.Outline
            }
        }
        Box {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: Theme.gap }
            width: worth.width + 2 * Theme.gap
            height: 56
            opacity: status.visible ? 1 : 0
            color: Theme.well
            borderColor: status.color

            Row {
                id: worth
                anchors.centerIn: parent
                spacing: 8

                Picture { id: sparkle; width: 40; height: width; sprite: "Icons/polar-star@Emerald" }
                Picture { width: 40; height: width; sprite: "Rewards/Dust"; visible: !sparkle.visible }
                Label { id: status; objectName: slot.objectName + ".status"; height: 40; size: 30; bold: true }
            }
        }
    }
    TapArea { id: tap; objectName: slot.objectName + ".button"; anchors.fill: parent; silent: true }
}
