import QtQuick
import Tessivar.BattleHud
import Tessivar.BattleViews

// The opponent's card backs, which hang from the top edge of the screen. Anchor its top there.
BattleHandView {
    id: hand

    objectName: "enemyHand"
    width: 440
    height: 100
    rotation: 180
    isEnemyHand: true
    slotTemplate: BattleCard { width: 96 }
    fanOrigin: origin
    deckAnchor: deck
    fanSpacingX: 62
    fanCurveY: 14
    fanAngle: 12
    minSpacingX: 30
    flyArcY: 24

    Item { id: origin; x: 28; y: 76; width: hand.width - 2 * x }
    Item { id: deck; x: -80; y: hand.height + 60 }
}
