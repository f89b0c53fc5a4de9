pragma ComponentBehavior: Bound

import QtQuick
import Tessivar.App
import Tessivar.Ui

// Every card and token, a page at a time.
Item {
    id: sheet

    // {cardId, unitType} pairs.
    required property var cards
    property int page: 0
    readonly property int columns: small.checked ? 10 : 6
    readonly property int perPage: columns * (small.checked ? 3 : 2)
    readonly property int pages: Math.ceil(cards.length / perPage)

    onPerPageChanged: page = 0

    Grid {
        anchors.horizontalCenter: parent.horizontalCenter
        columns: sheet.columns
        columnSpacing: Theme.gapSmall
        rowSpacing: 4

        Repeater {
            model: sheet.cards.slice(sheet.page * sheet.perPage, (sheet.page + 1) * sheet.perPage)

            CardFace {
                required property var modelData

                objectName: "gallery.card." + (cardId || unitType)
                width: small.checked ? 176 : 290
                cardId: modelData.cardId
                unitType: modelData.unitType
                greyscale: grey.checked
            }
        }
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -Theme.gapSmall }
        spacing: Theme.gap

        Chip { id: small; objectName: "gallery.small"; text: "Small" }
        IconButton { sprite: "UI/Glyphs/Left"; enabled: sheet.page > 0; onClicked: sheet.page-- }
        Label { objectName: "gallery.page"; height: Theme.touch; text: (sheet.page + 1) + " / " + sheet.pages }
        IconButton {
            objectName: "gallery.next"
            sprite: "UI/Glyphs/Right"
            enabled: sheet.page + 1 < sheet.pages
            onClicked: sheet.page++
        }
        Chip { id: grey; objectName: "gallery.grey"; text: "Unowned" }
    }
}
