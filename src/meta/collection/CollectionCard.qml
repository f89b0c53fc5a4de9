import QtQuick
import Tessivar.Meta
import Tessivar.Ui

CollectionCardSlot {
    id: slot

    objectName: "collection.card"
    visible: false
    touchArea: area
    // Under a finger or a pointer: the card rises a little and lights up.
    readonly property bool lifted: area.pressed || hover.hovered

    transform: Scale {
        origin { x: slot.width / 2; y: slot.height / 2 }
        xScale: slot.lifted ? 1.05 : 1
        yScale: xScale
        Behavior on xScale { NumberAnimation { duration: 100; easing.type: Easing.OutQuad } }
    }
    HoverHandler { id: hover }

    // Greys one picture of the card, or gives it its own colours back.
    function applyGrayscaleToImage(image: Item, on: bool) {
        image.greyscale = on
    }
    onGrayscaleChanged: {
        for (const image of [face, backBody, backRim])
            applyGrayscaleToImage(image, grayscale)
    }

    Picture {
        id: backBody
        x: 8
        y: 8
        width: face.width
        height: face.height
        visible: slot.availableCount > 1
        sprite: "Cards/Frame/Body@" + (face.card.element === "None" ? "Neutral" : face.card.element)

        Picture { id: backRim; anchors.fill: parent; sprite: "Cards/Frame/Rim@" + (face.card.rarity || "Common") }
    }
    CardFace { id: face; width: parent.width; cardId: slot.cardId; highlighted: slot.lifted; highlightColor: Theme.gold; elementForNoTribe: false }
    Box {
        anchors { fill: face; margins: 0.025 * face.width }
        visible: slot.exhausted
        radius: Theme.radius
        color: Qt.alpha(Theme.night, 0.42)
        borderColor: "transparent"
    }

    Badge {
        objectName: "collection.inDeck"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: slot.inDeckCount > 0
        text: slot.inDeckCount + "/" + slot.maxInDeck
        color: Theme.goldDeep
    }
    Badge {
        objectName: "collection.copies"
        anchors { right: parent.right; rightMargin: 4 }
        y: 0.22 * face.width
        visible: slot.availableCount > 2
        text: "x" + slot.availableCount
        color: Theme.surfaceRaised
    }
    CurrencyPill {
        objectName: "collection.craftCost"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0.47 * face.height - height
        width: label.implicitWidth + 84
        height: 54
        visible: slot.craftCost > 0
        sprite: "Rewards/Dust"
        text: slot.craftCost
    }
    PointerArea { id: area; anchors.fill: parent }
}
