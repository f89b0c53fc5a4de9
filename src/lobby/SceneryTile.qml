import QtQuick
import Tessivar.Lobby
import Tessivar.Ui

// A large choice: a figure before an element's landscape, with a title and a line beneath it.
TapArea {
    id: tile

    property string scenery: "None"
    property string figure
    property string tone: "Gold"
    property string caption
    property bool selected: false
    property bool locked: false
    property alias captionLabel: captionLabel

    implicitWidth: 340
    implicitHeight: 640
    pressedScale: 0.98

    Halo { visible: tile.selected; spread: 40 }
    Picture {
        id: land
        anchors { fill: parent; margins: 5 }
        sprite: "Elements/Backgrounds/" + tile.scenery
        fillMode: Picture.Crop
        greyscale: tile.locked
        color: tile.down || tile.locked ? Theme.tintScenery : "white"
    }
    Picture {
        anchors.centerIn: art
        width: Math.min(art.width * 1.5, tile.width)
        height: width
        visible: !tile.locked
        sprite: "Fx/Glow@" + tile.tone
        opacity: 0.6
    }
    Picture {
        id: art
        anchors { centerIn: parent; verticalCenterOffset: -plate.height * 0.36 }
        width: Math.min(tile.width * 0.76, tile.height - plate.height - 30)
        height: width
        sprite: tile.figure ? "Icons/" + tile.figure + "@" + tile.tone : ""
        greyscale: tile.locked
    }
    Rectangle {
        id: plate
        anchors { left: land.left; right: land.right; bottom: land.bottom }
        height: words.height + 84
        gradient: Gradient {
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 0.4; color: Qt.alpha(Theme.night, 0.86) }
            GradientStop { position: 1; color: Theme.night }
        }

        Column {
            id: words
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 20; bottomMargin: 28 }
            spacing: 8

            Heading {
                width: parent.width
                text: tile.text
                size: tile.width > 500 ? Theme.fontTitle : Theme.fontHeading
                color: tile.locked ? Theme.textDisabled : Theme.goldBright
                fontSizeMode: Text.HorizontalFit
                horizontalAlignment: Text.AlignHCenter
            }
            Label {
                id: captionLabel
                width: parent.width
                text: tile.caption
                size: 26
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
    Box { anchors.fill: parent; radius: Theme.radius; color: "transparent"; borderWidth: 6; borderColor: Theme.goldDeep }
    Box {
        anchors { fill: parent; margins: 2 }
        radius: Theme.radius - 2
        color: "transparent"
        borderColor: tile.locked ? Theme.line : tile.selected ? Theme.goldBright : Theme.gold
    }
}
