import QtQuick
import Tessivar.BattleViews
import Tessivar.Ui

// The large card of the battle screen. Give it a place and a width, and a `discardTargetPoint` for burnt cards.
UnitInfoCardView {
    id: view

    readonly property alias cardFace: cardFace
    // What the face is given: a map, whose absent fields come from the card.
    readonly property var given: face

    width: Theme.cardWidth
    height: width * Theme.cardHeight / Theme.cardWidth
    visible: false
    body: sheet
    overflowSound: "Audio/Effects/SpellFire"

    Item {
        id: sheet
        width: view.width
        height: view.height

        Halo { spread: 30; color: view.burning ? Theme.elements.Fire : Theme.shadow }
        CardFace {
            id: cardFace
            anchors.fill: parent
            cardId: view.given.cardId ?? 0
            cost: view.given.cost ?? -1
            name: view.given.name ?? ""
            rules: view.given.rules ?? ""
            rulesGiven: view.given.rules !== undefined
            elementForNoTribe: false
            artwork: view.given.artwork ?? ""
            tribe: view.given.tribe ?? card.tribe
            tribeSprite: view.given.tribeSprite ?? cardFace.defaultTribeSprite
            elementBackground: view.given.elementBackground ?? card.element
            rarity: view.given.rarity ?? card.rarity
            effectIcons: view.given.effectIcons ?? card.effectIcons
            attack: view.given.attack ?? -1
            attackColor: view.given.attackColor ?? "white"
            hitPoints: view.given.hitPoints ?? -1
            hitPointsColor: view.given.hitPointsColor ?? "white"
            cached: true
        }
        // A compact face has no room for the rules.
        Panel {
            anchors { left: parent.right; leftMargin: Theme.gapSmall; verticalCenter: parent.verticalCenter }
            width: 340
            height: Math.min(parent.height, rules.implicitHeight + 2 * Theme.gap)
            visible: cardFace.compact && rules.text !== ""
            kind: Panel.Parchment

            RichLabel {
                id: rules
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.gap
                text: cardFace.rulesLabel.text
                color: Theme.ink
                size: 24
                wrapMode: Text.WordWrap
                lineHeight: 1
                horizontalAlignment: Text.AlignHCenter
            }
        }
        CardFlames { anchors.fill: parent; visible: view.burning }
    }
    MouseArea { anchors.fill: parent; visible: view.blocksTouches }
}
