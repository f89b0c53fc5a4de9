import QtQuick
import Tessivar.Meta
import Tessivar.Ui

CardDetailPanel {
    id: detail

    readonly property color rarityColor: getRarityColor(face.card.rarity)

    // The theme's colour of a rarity; Common's for any other value.
    function getRarityColor(rarity: string): color {
        return Theme.rarities[rarity] ?? Theme.rarities.Common
    }

    objectName: "detail"
    anchors.fill: parent
    visible: false
    contentPanel: dialog.panel
    backgroundButton: dialog.dim
    closeButton: dialog.closeButton
    cardFace: face
    typeText: type
    rarityText: rarity
    ownedText: owned
    dustBalanceText: dust
    refusalText: refusal
    craftButton: craft
    disenchantButton: disenchant

    Modal {
        id: dialog
        objectName: "detail"
        panelWidth: 1400
        panelHeight: 780
        animated: false

        CardFace {
            id: face
            anchors.verticalCenter: parent.verticalCenter
            width: 470
            cardId: detail.cardId
            effectIcons: detail.effectIcons
            elementForNoTribe: false
            tribeSprite: detail.tribeBadge

            Halo { color: Qt.alpha(detail.rarityColor, 0.6) }
        }
        Item {
            anchors { fill: parent; leftMargin: face.width + Theme.margin }

            Heading { id: name; objectName: "detail.name"; width: parent.width; text: face.card.name; size: Theme.fontTitle; fontSizeMode: Text.HorizontalFit }
            Row {
                id: traits
                y: 84
                spacing: Theme.gapSmall

                Picture { width: 44; height: width; sprite: face.card.rarity ? "Rarities/" + face.card.rarity : "" }
                Label { id: rarity; height: 44; rightPadding: Theme.gap; size: 30; bold: true; color: Qt.lighter(detail.rarityColor, 1.25) }
                Picture { width: 44; height: width; sprite: "Elements/" + face.card.element }
                Label { id: type; objectName: "detail.type"; height: 44; size: 30 }
            }
            Panel {
                kind: Panel.Parchment
                anchors { top: traits.bottom; bottom: dust.top; margins: Theme.gap }
                width: parent.width

                RichLabel {
                    objectName: "detail.effects"
                    anchors { fill: parent; margins: 28 }
                    text: detail.effectText
                    size: Theme.fontLarge
                    color: Theme.ink
                    fontSizeMode: Text.Fit
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignHCenter
                }
            }
            Label { id: owned; objectName: "detail.owned"; anchors.verticalCenter: dust.verticalCenter; size: Theme.fontLarge; bold: true }
            CurrencyPill { id: dust; objectName: "detail.dust"; anchors { right: parent.right; bottom: refusal.top } sprite: "Rewards/Dust" }
            Label {
                id: refusal
                objectName: "detail.refusal"
                anchors { right: parent.right; bottom: craft.top }
                height: 52
                size: 26
                color: Theme.warning
            }
            DangerButton { id: disenchant; objectName: "detail.disenchant"; anchors.bottom: parent.bottom; width: craft.width; sprite: "Rewards/Dust"; size: 30 }
            PrimaryButton {
                id: craft
                objectName: "detail.craft"
                anchors { right: parent.right; bottom: parent.bottom }
                width: (parent.width - Theme.gap) / 2
                sprite: "Rewards/Dust"
                size: 30
            }
        }
    }
}
