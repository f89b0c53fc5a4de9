pragma ComponentBehavior: Bound

import QtQuick
import Tessivar.Tutorial

// A fan of cards whose middle one is centred on a point. Those that `energy` pays for are lit.
Item {
    id: hand

    required property point at
    property var cards: [153, 140, 155, 102, 157]
    property real cardWidth: 130
    property int energy: 1

    Repeater {
        model: hand.cards

        SketchCard {
            required property int index
            required property int modelData
            readonly property real offset: index - (hand.cards.length - 1) / 2

            at: Qt.point(hand.at.x + offset * width * 0.98, hand.at.y + offset * offset * width * 0.035)
            width: hand.cardWidth
            rotation: offset * 4
            cardId: modelData
            highlighted: card.cost <= hand.energy
        }
    }
}
