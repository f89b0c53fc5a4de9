import QtQuick
import QtQuick.Layouts
import Tessivar.Meta
import Tessivar.Ui

DeckBuilderController {
    id: builder

    anchors.fill: parent
    collectionView: cards
    filterPanel: filters
    searchInput: search
    resetFilterButton: filters.resetButton
    collectionModeButton: mode

    deckListView: sheet.list
    deckExpander: expander
    titleText: page.titleLabel
    deckNameButton: sheet.nameButton
    cardCountText: sheet.countText
    backButton: page.backButton
    saveButton: sheet.saveButton
    clearDeckButton: sheet.clearButton
    importButton: sheet.importButton
    exportButton: sheet.exportButton
    renamePanel: rename
    importPanel: importCode

    dustText: dust
    disenchantAllButton: extras
    cardDetailPanel: detail
    bulkDisenchantPanel: bulk
    status: line
    loadingPanel: busy

    Page {
        id: page
        objectName: "builder"
        // The header is full: a notice stands below the cards, beside the builder's own status line.
        noticePlace: noticeRoom
        headerItems: [
            TextField { id: search; objectName: "builder.search"; Layout.preferredWidth: 380; sprite: "UI/Glyphs/Search"; placeholderKey: "deck.search" },
            SecondaryButton { id: mode; objectName: "builder.mode"; Layout.preferredWidth: 280; size: 28; sprite: "Icons/spell-book" },
            SecondaryButton { id: extras; objectName: "builder.extras"; Layout.preferredWidth: 400; size: 28 },
            CurrencyPill { id: dust; objectName: "builder.dust"; sprite: "Rewards/Dust" }
        ]

        Item {
            x: -400 * expander.openness
            width: parent.width - sheet.narrowWidth - Theme.gapSmall
            height: parent.height

            FilterBar { id: filters; width: parent.width }
            CollectionPages { id: cards; anchors { fill: parent; topMargin: filters.height + 4; bottomMargin: messages.height } }
        }
    }
    DeckPanelExpander {
        id: expander
        anchors.fill: parent
        toggleButtons: sheet.toggleButtons
        backgroundBlocker: blocker

        Dim { id: blocker; opacity: expander.openness }
        DeckSheet {
            id: sheet
            anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
            anchors { margins: Theme.gapSmall; topMargin: Theme.headerHeight + Theme.gapSmall }
            width: narrowWidth + 2 * (rowWidth + Theme.gapSmall) * expander.openness
            valid: builder.deckIsValid
            wide: expander.openness > 0.5
        }
    }

    DeckPrompt { id: rename; objectName: "rename"; titleKey: "deck.rename.title"; placeholderKey: "deck.rename.placeholder" }
    DeckPrompt {
        id: importCode
        objectName: "import"
        titleKey: "deck.code.title"
        placeholderKey: "deck.code.placeholder"
        noticeKey: "deck.code.notice"
        canPaste: true
    }
    CardDetail { id: detail }
    BulkDisenchant { id: bulk }
    // Below the cards and clear of the deck's sheet: the builder's messages on the left, and on the right
    // the room for a notice over every screen, wide enough for it on one line in either language.
    Item {
        id: messages
        anchors { left: parent.left; bottom: parent.bottom; margins: Theme.gapSmall }
        width: parent.width - sheet.width - 3 * Theme.gapSmall
        height: 76
    }
    Item { id: statusRoom; anchors { left: messages.left; top: messages.top; bottom: messages.bottom; right: noticeRoom.left } }
    Item {
        id: noticeRoom
        anchors { right: messages.right; top: messages.top; bottom: messages.bottom }
        width: Math.min(900, messages.width * 0.62)
    }
    DeckStatus {
        id: line
        objectName: "builder.status"
        logTag: "DeckBuilder"
        anchors { horizontalCenter: statusRoom.horizontalCenter; bottom: statusRoom.bottom; bottomMargin: 0 }
        maximumWidth: statusRoom.width - Theme.gapSmall
    }
    BusyCover { id: busy }
}
