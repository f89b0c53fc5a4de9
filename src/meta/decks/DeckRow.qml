import QtQuick
import Tessivar.Meta
import Tessivar.Ui

DeckCardView {
    id: row

    // Under the pointer, for a row that takes taps.
    readonly property bool lit: isInteractive && hover.hovered
    readonly property color tint: missing ? missingStripColor : Theme.elements[element] ?? Theme.textMuted

    height: isInteractive ? Theme.touch : 56
    button: area

    HoverHandler { id: hover; enabled: row.isInteractive }

    TapArea {
        id: area
        objectName: row.missing ? "deck.missing" : "deck.row"
        anchors.fill: parent
        enabled: row.isInteractive
        pressedScale: 0.98

        Box {
            id: plate
            anchors { fill: parent; topMargin: 3; bottomMargin: 3 }
            radius: 10
            color: row.missing ? row.missingBgColor : Qt.tint(Theme.surface, Qt.alpha(row.tint, row.lit ? 0.36 : 0.2))
            borderColor: Qt.alpha(row.tint, row.lit ? 0.9 : 0.55)
            shading: 0.3
        }
        Box { x: 6; y: 10; width: 6; height: parent.height - 20; color: row.tint }
        StatGem {
            id: gem
            x: 18
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(58, plate.height - 4)
            value: row.cost
            greyscale: row.missing
        }
        Column {
            anchors { left: gem.right; right: figure.left; leftMargin: 10; verticalCenter: parent.verticalCenter }

            Label {
                width: parent.width
                text: row.cardName
                size: 26
                bold: true
                color: row.missing ? row.missingTextColor : Theme.text
                fontSizeMode: Text.HorizontalFit
                elide: Text.ElideRight
            }
            Label { visible: row.missing; textKey: "deck.not_owned"; size: Theme.fontSmall; color: Theme.warning }
        }
        Picture {
            id: figure
            anchors { right: copies.left; verticalCenter: parent.verticalCenter }
            width: plate.height - 6
            height: width
            sprite: row.thumbnail
            color: row.missing ? row.missingTint : "white"
        }
        Label {
            id: copies
            anchors { right: parent.right; rightMargin: 6; verticalCenter: parent.verticalCenter }
            width: 50
            text: row.count > 1 ? "x" + row.count : ""
            bold: true
            color: row.missing ? row.missingTextColor : Theme.goldBright
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
