pragma ComponentBehavior: Bound

import QtQuick
import Tessivar.Meta
import Tessivar.Ui

ShopPackAnimation {
    id: shop

    readonly property list<PackCard> cards: [card0, card1, card2, card3, card4]
    readonly property real stackX: 400

    anchors.fill: parent
    visible: false
    cardSlots: [card0, card1, card2, card3, card4]
    purchaseButton: offer.purchaseButton
    refusalText: offer.refusalLabel
    openAllButton: openAll
    confirmButton: confirm
    backButton: page.backButton
    goldText: gold
    dustText: dust
    freePackText: freePacks
    summaryText: summary
    spreadStartX: -700
    spreadSpacing: 350
    spreadY: 70
    stackPosition: Qt.point(stackX, 0)

    Page {
        id: page
        objectName: "shop"
        titleKey: "shop.title"
        headerItems: [
            CurrencyPill { id: freePacks; objectName: "shop.freePacks"; sprite: "Rewards/Pack" },
            CurrencyPill { id: gold; objectName: "shop.gold" },
            CurrencyPill { id: dust; objectName: "shop.dust"; sprite: "Rewards/Dust" }
        ]

        // The night deepens while a pack is open.
        Rectangle {
            anchors { fill: parent; margins: -page.padding; topMargin: -page.padding - Theme.headerHeight }
            color: Theme.night
            opacity: shop.opening ? 0.7 : 0.15

            Behavior on opacity { NumberAnimation { duration: 500 } }
        }
        Item {
            anchors { centerIn: parent; horizontalCenterOffset: shop.stackX }
            opacity: shop.opening ? 0 : 1
            scale: shop.opening ? 1.3 : 1

            Behavior on opacity { NumberAnimation { duration: 800; easing.type: Easing.InQuart } }
            Behavior on scale { NumberAnimation { duration: 800; easing.type: Easing.InBack } }

            Picture { anchors.centerIn: parent; width: 1000; height: width; sprite: "Fx/Glow@Amethyst" }
            Picture { anchors.centerIn: parent; width: 800; height: width; sprite: "Fx/RuneCircle@Gold" }
        }
        Motes { anchors.fill: parent }
        PackOffer {
            id: offer
            anchors { centerIn: parent; horizontalCenterOffset: -460 }
            odds: shop.odds
            free: freePacks.visible
            opacity: shop.opening ? 0 : 1
            visible: opacity > 0

            Behavior on opacity { NumberAnimation { duration: Theme.smooth } }
        }

        Repeater {
            model: shop.cards.length

            Picture {
                required property int index
                readonly property PackCard card: shop.cards[index]

                anchors.centerIn: card
                width: card.splendour > 2 ? 1050 : 780
                height: width
                sprite: "Fx/Rays@" + card.tone
                visible: card.faceUp && card.splendour > 1
                scale: visible ? 1 : 0

                Behavior on scale { NumberAnimation { duration: 700; easing.type: Easing.OutBack } }
            }
        }
        PackCard { id: card0; objectName: "shop.card0" }
        PackCard { id: card1; objectName: "shop.card1" }
        PackCard { id: card2; objectName: "shop.card2" }
        PackCard { id: card3; objectName: "shop.card3" }
        PackCard { id: card4; objectName: "shop.card4" }
        Repeater {
            model: shop.cards.length

            RevealBurst {
                required property int index
                readonly property PackCard card: shop.cards[index]

                anchors.centerIn: card
                lit: card.faceUp
                tone: card.tone
                splendour: card.splendour
                onLitChanged: if (lit && splendour > 2) dazzle.restart()
            }
        }

        Label {
            anchors.centerIn: summary
            visible: openAll.visible && openAll.enabled
            textKey: "shop.tap_hint"
            size: 30
            color: Theme.textMuted
        }
        Label {
            id: summary
            objectName: "shop.summary"
            anchors { centerIn: parent; verticalCenterOffset: 286 }
            size: Theme.fontLarge
            bold: true
            outlined: true
            color: Theme.goldBright
        }
        PrimaryButton {
            id: openAll
            objectName: "shop.openAll"
            anchors { centerIn: parent; verticalCenterOffset: 384 }
            width: 400
            height: 100
            textKey: "shop.open_all"
        }
        PrimaryButton { id: confirm; objectName: "shop.confirm"; anchors.fill: openAll; textKey: "shop.confirm" }
    }

    // A legendary card lights up the whole screen.
    Rectangle {
        id: flash
        anchors.fill: parent
        color: Theme.goldBright
        opacity: 0

        NumberAnimation { id: dazzle; target: flash; property: "opacity"; from: 0.6; to: 0; duration: 700; easing.type: Easing.OutQuad }
    }
}
