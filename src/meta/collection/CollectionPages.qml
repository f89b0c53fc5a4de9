import QtQuick
import Tessivar.Meta
import Tessivar.Ui

CollectionPaginationView {
    objectName: "collection"
    grid: cells
    emptyNotice: empty
    prevButton: previous
    nextButton: next
    pageText: number

    ResponsiveGridLayout {
        id: cells

        // Of two rows of four cards.
        readonly property real shape: 1.44

        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.touch, parent.height * shape)
        height: width / shape

        CollectionCard {}
        CollectionCard {}
        CollectionCard {}
        CollectionCard {}
        CollectionCard {}
        CollectionCard {}
        CollectionCard {}
        CollectionCard {}
    }
    Column {
        id: empty
        objectName: "collection.empty"
        anchors.centerIn: parent
        spacing: Theme.gap

        Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 140; height: width; sprite: "UI/Glyphs/Search"; color: Theme.line }
        Label { textKey: "deck.filter.no_match"; size: Theme.fontLarge; color: Theme.textMuted }
    }
    IconButton {
        id: previous
        objectName: "collection.previous"
        anchors { right: cells.left; verticalCenter: parent.verticalCenter }
        sprite: "UI/Glyphs/Left"
    }
    IconButton {
        id: next
        objectName: "collection.next"
        anchors { left: cells.right; verticalCenter: parent.verticalCenter }
        sprite: "UI/Glyphs/Right"
    }
    Label {
        id: number
        objectName: "collection.page"
        anchors { horizontalCenter: next.horizontalCenter; top: next.bottom; topMargin: Theme.gapSmall }
        bold: true
        outlined: true
    }
}
