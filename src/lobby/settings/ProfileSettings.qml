import QtQuick
import Tessivar.Lobby
import Tessivar.Ui

ProfileSection {
    property alias icon: portrait.picture

    nameInput: name
    saveNameButton: save
    nameStatusText: nameStatus
    userIdText: userId
    ratingText: rating
    rankText: rank
    rankImage: crest
    recordText: record
    cardCountText: cards
    deckCountText: decks
    currenciesText: currencies
    implicitHeight: 390

    Portrait { id: portrait; width: 150 }
    TextField {
        id: name
        objectName: "settings.name"
        anchors { left: portrait.right; right: save.left; margins: 20 }
    }
    SecondaryButton { id: save; objectName: "settings.saveName"; anchors.right: parent.right; width: 200; textKey: "settings.name.save" }
    Label {
        id: nameStatus
        objectName: "settings.nameStatus"
        anchors { left: name.left; right: parent.right; top: name.bottom; bottom: figures.top }
        size: 24
        wrapMode: Text.Wrap
    }

    Panel {
        id: figures
        kind: Panel.Well
        anchors { fill: parent; topMargin: 166 }

        Picture { id: crest; x: 20; y: 20; width: 130; height: width }
        Heading { id: rank; anchors { left: crest.right; leftMargin: Theme.gap; top: crest.top } size: 38 }
        Label { id: rating; anchors { left: rank.right; leftMargin: 20; baseline: rank.baseline } bold: true; color: Theme.gold }
        Label { id: record; objectName: "settings.record"; anchors { right: parent.right; rightMargin: Theme.gap; baseline: rank.baseline } }
        Label { id: currencies; anchors { left: rank.left; top: rank.bottom; topMargin: 14 } size: 26 }
        Label { id: cards; anchors { left: rank.left; top: currencies.bottom; topMargin: 10 } size: 26 }
        Label { id: decks; anchors { left: cards.right; leftMargin: Theme.gap; baseline: cards.baseline } size: 26 }
        Label {
            id: userId
            objectName: "settings.userId"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap; bottomMargin: 16 }
            size: Theme.fontSmall
            color: Theme.textMuted
            elide: Text.ElideRight
        }
    }
}
