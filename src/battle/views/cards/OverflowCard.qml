import QtQuick
import Tessivar.BattleViews

// A card that catches fire and crumbles away.
OverflowCardController {
    id: controller

    width: 420
    height: card.height
    visible: false
    cardView: card
    burnEffect: flames
    overflowSound: "Audio/Effects/SpellFire"

    Item {
        id: sheet
        anchors.fill: parent
        transformOrigin: Item.Bottom

        InfoCard { id: card; objectName: "overflow.card"; width: parent.width }
        CardFlames { id: flames; anchors.fill: parent }
    }

    SequentialAnimation {
        running: controller.visible

        PropertyAction { target: sheet; properties: "opacity,scale"; value: 1 }
        PauseAnimation { duration: 1400 }
        ScriptAction { script: controller.OnAppearComplete() }
    }
    SequentialAnimation {
        running: controller.discarding

        NumberAnimation { target: sheet; properties: "opacity,scale"; to: 0; duration: 600; easing.type: Easing.InCubic }
        ScriptAction { script: controller.OnDiscardComplete() }
    }
}
