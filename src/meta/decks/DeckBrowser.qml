pragma ComponentBehavior: Bound

import QtQuick
import Tessivar.Meta
import Tessivar.Ui

DeckBrowserController {
    anchors.fill: parent
    slotContainer: shelf
    slotTemplate: DeckSlot { width: shelf.cellWidth; height: shelf.cellHeight }
    previewPanel: preview
    previewNameText: name
    previewCountText: count
    previewInvalidText: invalid
    previewList: list
    modeText: mode
    editButton: edit
    deleteButton: remove
    playButton: play
    backButton: page.backButton
    loadingIndicator: busy
    status: line

    Page {
        id: page
        objectName: "decks"
        titleKey: "deck.browser.title"
        headerItems: Label { id: mode; objectName: "decks.mode"; rightPadding: Theme.gap; size: 30; color: Theme.textMuted }

        Grid {
            id: shelf

            readonly property real cellWidth: (width - 3 * spacing) / 4
            readonly property real cellHeight: (height - spacing) / 2

            anchors { left: parent.left; right: side.left; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
            height: Math.min(parent.height, 1100)
            columns: 4
            spacing: Theme.gap
        }
        // The cell that seven slots leave free.
        Item {
            anchors { right: shelf.right; bottom: shelf.bottom }
            width: shelf.cellWidth
            height: shelf.cellHeight

            Column {
                anchors.centerIn: parent
                spacing: Theme.margin

                SecondaryButton { id: edit; objectName: "decks.edit"; width: 280; height: 120; sprite: "Icons/quill-ink"; textKey: "deck.btn.edit" }
                DangerButton { id: remove; objectName: "decks.delete"; width: 280; sprite: "Icons/trash-can"; textKey: "deck.btn.delete" }
            }
        }

        Panel {
            id: side
            anchors { right: parent.right; top: shelf.top; bottom: shelf.bottom }
            width: 540

            Label {
                anchors { fill: parent; margins: 64 }
                visible: !preview.visible
                textKey: "deck.browser.none"
                color: Theme.textMuted
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
            }
            Item {
                id: preview
                objectName: "decks.preview"
                anchors { left: parent.left; right: parent.right; top: parent.top; bottom: play.top }
                anchors { margins: 36; bottomMargin: Theme.gapSmall }

                Heading {
                    id: name
                    objectName: "decks.name"
                    anchors { left: parent.left; right: count.left; margins: 8 }
                    height: 56
                    size: 38
                    fontSizeMode: Text.HorizontalFit
                    elide: Text.ElideRight
                }
                Label {
                    id: count
                    objectName: "decks.count"
                    anchors { right: parent.right; rightMargin: 8; verticalCenter: name.verticalCenter }
                    size: 32
                    bold: true
                    color: invalid.visible ? Theme.warning : Theme.good
                }
                ManaCurve { id: curve; y: 64; width: parent.width; maxBarHeight: 50; counts: list.manaCurve }
                DeckListView {
                    id: list
                    anchors { top: curve.bottom; bottom: invalid.visible ? invalid.top : parent.bottom; topMargin: 8 }
                    width: parent.width
                    scrollView: pane
                    content: rows
                    cardTemplate: DeckRow { width: pane.rowWidth; isInteractive: false }
                    namesByCharacterCodes: true

                    ScrollPane {
                        id: pane
                        anchors { fill: parent; rightMargin: -16 }

                        Column { id: rows }
                    }
                }
                Label {
                    id: invalid
                    objectName: "decks.invalid"
                    anchors.bottom: parent.bottom
                    width: parent.width
                    topPadding: Theme.gapSmall
                    size: 24
                    color: Theme.warning
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignHCenter
                }
            }
            PrimaryButton {
                id: play
                objectName: "decks.play"
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 36 }
                height: 108
                size: 40
                sprite: "Icons/crossed-swords"
            }
        }
    }
    // In the header, between the title and the mode, where it stays clear of the slots until the next message.
    DeckStatus {
        id: line
        objectName: "decks.status"
        logTag: "DeckBrowser"
        anchors { bottom: undefined; top: parent.top; topMargin: Theme.headerHeight - Theme.gapSmall }
        maximumWidth: 900
    }
    BusyCover { id: busy }
}
