pragma ComponentBehavior: Bound

import QtQuick
import Tessivar.Meta
import Tessivar.Ui

// The deck under edit. Its rows flow into further columns as it widens.
Panel {
    id: sheet

    readonly property real rowWidth: 428
    readonly property real narrowWidth: rowWidth + 72
    property bool valid: false
    property bool wide: false

    property alias list: list
    property alias nameButton: name
    property alias countText: count
    property alias saveButton: save
    property alias clearButton: clear
    property alias importButton: importCode
    property alias exportButton: exportCode
    readonly property var toggleButtons: [surface, expand]

    TapArea { id: surface; anchors.fill: parent; pressedScale: 1 }
    IconButton {
        id: expand
        objectName: "builder.expand"
        x: 26
        y: 24
        sprite: sheet.wide ? "UI/Glyphs/Right" : "UI/Glyphs/Left"
    }
    TapArea {
        id: name
        objectName: "builder.name"
        anchors { left: expand.right; top: expand.top; leftMargin: Theme.gapSmall }
        width: 340
        height: Theme.touch
        rightPadding: 48
        contentItem: Heading { text: name.text; size: 36; fontSizeMode: Text.HorizontalFit; elide: Text.ElideRight }

        Picture {
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            width: 40
            height: width
            sprite: "Icons/quill-ink"
            color: Theme.gold
        }
    }
    ManaCurve { id: curve; x: 33; y: 118; width: 312; maxBarHeight: 60; counts: list.manaCurve }
    Column {
        anchors { left: curve.right; top: curve.top; leftMargin: 8 }
        spacing: 4

        Picture {
            anchors.horizontalCenter: count.horizontalCenter
            width: 42
            height: width
            sprite: sheet.valid ? "UI/Glyphs/Check" : "Icons/hazard-sign"
            color: sheet.valid ? Theme.good : Theme.bad
        }
        Label {
            id: count
            objectName: "builder.count"
            width: 112
            size: Theme.fontLarge
            bold: true
            color: sheet.valid ? Theme.good : Theme.text
            horizontalAlignment: Text.AlignHCenter
        }
    }

    DeckListView {
        id: list
        anchors { left: parent.left; right: parent.right; top: curve.bottom; bottom: tools.top }
        anchors { leftMargin: 32; rightMargin: 16; topMargin: 6; bottomMargin: 8 }
        scrollView: pane
        content: rows
        cardTemplate: DeckRow { width: sheet.rowWidth }

        onRevealRequested: row => {
            const top = row * Theme.touch
            pane.contentY = Math.min(top, Math.max(pane.contentY, top + Theme.touch - pane.height))
        }

        Label {
            anchors.centerIn: parent
            visible: list.rowCount === 0
            textKey: "deck.hint"
            size: 24
            lineHeight: 1.4
            color: Theme.textMuted
            horizontalAlignment: Text.AlignHCenter
        }
        ScrollPane {
            id: pane
            anchors.fill: parent

            Grid {
                id: rows
                columns: Math.max(1, Math.floor(pane.width / (sheet.rowWidth + columnSpacing)))
                columnSpacing: Theme.gapSmall
            }
        }
    }

    Row {
        id: tools
        anchors { right: parent.right; bottom: parent.bottom; rightMargin: 32; bottomMargin: 30 }
        spacing: 4

        ToolChip { id: clear; objectName: "builder.clear"; width: 92; sprite: "Icons/broom"; textKey: "deck.btn.clear" }
        ToolChip { id: importCode; objectName: "builder.import"; sprite: "Icons/cloud-download"; textKey: "deck.btn.import" }
        ToolChip { id: exportCode; objectName: "builder.export"; width: 92; sprite: "Icons/share"; textKey: "deck.btn.export" }
        PrimaryButton { id: save; objectName: "builder.save"; width: 142; horizontalPadding: 12; textKey: "deck.btn.save" }
    }
}
