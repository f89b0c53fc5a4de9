import QtQuick
import Tessivar.BattleViews
import Tessivar.Ui

// A card of a hand, the mulligan or the discard list. Give it a width.
BattleCardView {
    id: card

    property real resolution: 1

    width: 216
    height: width * Theme.cardHeight / Theme.cardWidth

    // Keeps the cards underneath from showing through one that is drawn faintly.
    Picture {
        anchors.fill: parent
        visible: face.visible && card.strength < 1
        sprite: "UI/CardBacks/CardBack_Default"
        color: "black"
    }
    Picture {
        anchors { fill: parent; margins: -card.width * 0.1 }
        visible: card.strength > 0 && (card.highlighted || card.mulliganSelected)
        sprite: "Cards/Frame/Highlight"
        color: card.mulliganSelected ? Theme.bad : Theme.good
    }
    CardFace {
        id: face
        anchors.fill: parent
        visible: card.cardId !== 0
        cardId: card.cardId
        rules: card.effectText
        rulesGiven: true
        attack: card.attack
        hitPoints: card.hitPoints
        tribe: card.tribeIcon || "None"
        elementForNoTribe: false
        elementBackground: card.elementBackground
        rarity: card.rarity
        effectIcons: card.effectIcons
        opacity: card.strength
        coveredWidth: card.neighbourDistance > 0 ? Math.max(0, card.width - card.neighbourDistance) : 0
        greyscale: card.mulliganSelected
        resolution: card.resolution
        cached: true
        moving: card.moving
    }
    CardBack {
        anchors.fill: parent
        visible: card.showsBack
        resolution: 1.4
    }
    Picture {
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top; verticalCenterOffset: card.height * 0.27 }
        width: card.width * 0.5
        height: width
        visible: card.mulliganSelected
        sprite: "Icons/cycle@Ruby"
        glow: Theme.outline
    }
}
