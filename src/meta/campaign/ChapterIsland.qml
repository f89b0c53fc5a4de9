import QtQuick
import Tessivar.Meta
import Tessivar.Ui

// A chapter on the world map: an island of its element, with a name plate.
ChapterNodeUI {
    id: node

    readonly property bool charted: elementName !== "" && elementName !== "None"
    readonly property point harbour: Qt.point(x + width / 2, y + 230)

    objectName: "campaign." + node.placeId
    width: 520
    height: 400
    button: tap
    starsText: tally

    Picture {
        anchors.fill: parent
        sprite: node.charted ? "Campaign/Regions/" + node.elementName : ""
        color: !node.unlocked ? Theme.tintScenery : tap.down ? Theme.tintPressed : "white"
    }
    Panel {
        id: plate
        anchors { horizontalCenter: parent.horizontalCenter; horizontalCenterOffset: 16; bottom: parent.bottom; bottomMargin: -8 }
        width: 340
        height: 96
        kind: Panel.Tile
        selected: node.current

        Halo { visible: node.current }
        Picture {
            anchors { horizontalCenter: parent.left; verticalCenter: parent.verticalCenter }
            width: 92
            height: width
            sprite: node.elementIcon
            greyscale: !node.unlocked
        }
        Heading {
            anchors { left: parent.left; leftMargin: 52; right: parent.right; rightMargin: Theme.gapSmall }
            y: 6
            height: 44
            text: node.title
            size: 32
            fontSizeMode: Text.HorizontalFit
            color: node.unlocked ? Theme.goldBright : Theme.textMuted
        }
        StarRow { x: 50; y: 50; size: 36; filled: node.filledStars; visible: node.unlocked }
        Picture { x: 50; y: 51; width: 34; height: width; sprite: "Icons/padlock@Silver"; visible: !node.unlocked }
        StarTally {
            id: tally
            objectName: node.objectName + ".stars"
            anchors { right: parent.right; rightMargin: Theme.gap }
            y: 53
            size: 26
            muted: !node.unlocked
        }
        Box {
            objectName: node.objectName + ".cleared"
            anchors { right: parent.right; top: parent.top; rightMargin: -24; topMargin: -36 }
            width: 52
            height: width
            visible: node.cleared
            color: Qt.darker(Theme.good, 1.8)
            borderColor: Theme.goldBright
            shading: 0.5

            Picture { anchors { fill: parent; margins: 10 } sprite: "UI/Glyphs/Check" }
        }
    }
    NextMarker { objectName: node.objectName + ".current"; anchors { horizontalCenter: parent.horizontalCenter; bottom: plate.top; bottomMargin: 6 } visible: node.current }
    TapArea { id: tap; objectName: node.objectName + ".button"; anchors { fill: parent; margins: 50; bottomMargin: -8 } }
}
