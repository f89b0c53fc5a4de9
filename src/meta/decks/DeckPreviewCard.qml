import QtQuick
import Tessivar.Meta
import Tessivar.Ui

// A compact row for a card of a deck: the strip on its left takes the colour of the card's element.
DeckPreviewCardView {
    id: row

    implicitWidth: 420
    implicitHeight: 56
    background: plate
    cardThumbnail: figure
    costText: gem.label
    nameText: title
    countText: copies
    elementStrip: strip

    Picture {
        id: plate
        anchors { fill: parent; topMargin: 2; bottomMargin: 2 }
        sprite: "UI/Button@Night"
        corner: 20
    }
    StatGem {
        id: gem
        x: 20
        anchors.verticalCenter: parent.verticalCenter
        width: row.height - 10
    }
    Box {
        id: strip
        anchors { left: gem.right; leftMargin: 6; verticalCenter: parent.verticalCenter }
        width: 6
        height: row.height - 22
        radius: 3
    }
    Label {
        id: title
        anchors { left: strip.right; right: figure.left; margins: 8; verticalCenter: parent.verticalCenter }
        size: 24
        bold: true
        fontSizeMode: Text.HorizontalFit
        elide: Text.ElideRight
    }
    Picture {
        id: figure
        anchors { right: copies.left; verticalCenter: parent.verticalCenter }
        width: row.height - 8
        height: width
    }
    Label {
        id: copies
        anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
        width: 44
        bold: true
        color: Theme.goldBright
        horizontalAlignment: Text.AlignHCenter
    }
}
