pragma ComponentBehavior: Bound

import QtQuick
import Tessivar.BattleHud
import Tessivar.BattleViews
import Tessivar.Ui

// The local player's hand. Stand it on the bottom edge; ten cards stay within its width, side by side: a
// hand that would not fit is drawn smaller.
BattleHandView {
    id: hand

    property real cardWidth: 210

    objectName: "hand"
    width: 1270
    height: 340
    useStateManager: true
    slotTemplate: BattleCard {
        id: card
        width: hand.cardWidth

        // Marks the cards that can be played now.
        Picture {
            anchors { fill: parent; margins: -card.width * 0.1 }
            z: -1
            visible: card.strength === 1 && !card.highlighted
            sprite: "Cards/Frame/Highlight"
            color: Theme.energy
        }
    }
    fanOrigin: origin
    deckAnchor: deck
    discardAnchor: discard
    fanSpacingX: cardWidth + 6
    fanCardWidth: cardWidth
    fanCurveY: 14
    fanAngle: 4

    Item { id: origin; anchors { fill: parent; leftMargin: hand.cardWidth / 2 - 10; rightMargin: anchors.leftMargin; bottomMargin: 10 } }
    Item { id: deck; x: hand.width + 160; y: hand.height * 0.7 }
    Item { id: discard; x: hand.width / 2; y: -hand.height * 0.6 }
}
