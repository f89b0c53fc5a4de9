import QtQuick
import Tessivar.Meta
import Tessivar.Ui

DeckBrowserItemView {
    id: slot

    button: area
    // Under the pointer.
    readonly property bool lit: hover.hovered

    HoverHandler { id: hover }

    TileButton {
        id: area
        objectName: slot.holdsDeck ? "decks.slot" : "decks.empty"
        anchors.fill: parent
        selected: slot.selected

        Halo { visible: slot.selected || slot.lit; opacity: slot.selected ? 1 : 0.5 }
        Item {
            anchors { fill: parent; margins: Theme.gapSmall }
            visible: slot.holdsDeck

            Picture {
                id: scenery
                width: parent.width
                height: parent.height - 108
                sprite: "Elements/Backgrounds/" + slot.element
                fillMode: Picture.Crop
                color: slot.complete ? "white" : Theme.tintScenery
                greyscale: !slot.complete
            }
            Picture {
                anchors.centerIn: scenery
                width: Math.min(scenery.width, scenery.height) * 0.86
                height: width
                sprite: slot.artwork || "UI/Emblem"
                glow: Qt.alpha(Theme.elements[slot.element] ?? Theme.gold, 0.6)
            }
            Picture {
                anchors { right: parent.right; top: parent.top; margins: 6 }
                width: 56
                height: width
                visible: !slot.complete
                sprite: "Icons/hazard-sign@Fire"
            }
            Label {
                id: title
                anchors { left: parent.left; right: parent.right; top: scenery.bottom; margins: 8 }
                height: 46
                text: slot.deckName
                size: 32
                bold: true
                color: slot.selected ? Theme.goldBright : Theme.text
                fontSizeMode: Text.HorizontalFit
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignHCenter
            }
            Label {
                anchors { horizontalCenter: parent.horizontalCenter; top: title.bottom; topMargin: 4 }
                text: slot.countText
                bold: true
                color: slot.complete ? Theme.good : Theme.warning
            }
        }
        Panel {
            kind: Panel.Well
            anchors { fill: parent; margins: 4 }
            visible: !slot.holdsDeck

            Picture { id: circle; anchors { centerIn: parent; verticalCenterOffset: -30 } width: 180; height: width; sprite: "Fx/RuneCircle"; color: Theme.line }
            Picture { anchors.centerIn: circle; width: 64; height: width; sprite: "UI/Glyphs/Plus"; color: Theme.gold }
            Label {
                anchors { horizontalCenter: parent.horizontalCenter; top: circle.bottom; topMargin: Theme.gap }
                textKey: "deck.browser.empty_slot"
                color: Theme.textMuted
            }
        }
    }
}
