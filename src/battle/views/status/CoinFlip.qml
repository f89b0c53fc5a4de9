import QtQuick
import Tessivar.BattleViews
import Tessivar.Ui

// The toss for the first turn, over the whole screen.
CoinFlipEffect {
    id: effect

    readonly property string tone: showsFirst ? "Gold" : "Silver"

    objectName: "coin"
    anchors.fill: parent
    visible: false
    coinTransform: coin
    resultLabel: result
    coinFlipSound: "Audio/Effects/Mulligan"
    coinLandSound: "Audio/Effects/Block"

    Rectangle { anchors.fill: parent; visible: coin.visible; color: Theme.shadow; opacity: coin.opacity }
    Picture {
        anchors.centerIn: parent
        width: 820
        height: width
        sprite: "Fx/Rays@" + effect.tone
        opacity: result.opacity * 0.7
    }
    Item {
        id: coin
        width: 300
        height: width

        Picture { anchors.fill: parent; sprite: "UI/Coin@" + effect.tone }
        Picture {
            anchors { fill: parent; margins: 70 }
            sprite: (effect.showsFirst ? "Icons/broadsword@" : "Icons/checked-shield@") + effect.tone
        }
    }
    Ribbon {
        id: result
        anchors { centerIn: parent; verticalCenterOffset: 240 }
        width: 640
        height: 108
        tone: effect.showsFirst ? "Crimson" : "Royal"
        textKey: effect.showsFirst ? "battle.coin.first" : "battle.coin.second"
        label.objectName: "coin.result"
        label.size: 54
    }
}
