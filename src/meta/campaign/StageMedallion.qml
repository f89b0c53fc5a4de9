import QtQuick
import Tessivar.Meta
import Tessivar.Ui

// A stage on its chapter's road: the opponent's portrait, the stars won and the stage's name.
StageSlotUI {
    id: slot

    property bool boss: false
    readonly property point centre: Qt.point(x + width / 2, y + height / 2)

    objectName: "campaign." + slot.placeId
    width: boss ? 290 : 220
    height: width
    button: tap

    Picture { anchors { fill: parent; margins: -150 } sprite: "Fx/Rays@Gold"; visible: slot.current }
    TapArea {
        id: tap
        objectName: slot.objectName + ".button"
        anchors { fill: parent; bottomMargin: -100 }

        Portrait {
            id: portrait
            width: slot.width
            sprite: slot.placeId ? "Campaign/Opponents/" + slot.placeId : ""
            backTone: "Night"
            tone: slot.boss ? "Gold" : "Silver"
            greyscale: !slot.unlocked
            color: slot.unlocked ? "white" : Theme.line
        }
        Picture { anchors.centerIn: portrait; width: 84; height: width; sprite: "Icons/padlock@Silver"; visible: !slot.unlocked }
        Panel {
            id: plate
            anchors { horizontalCenter: parent.horizontalCenter; top: portrait.bottom; topMargin: 8 }
            width: 400
            height: 84
            kind: Panel.Tile
            selected: slot.current

            Heading {
                anchors { fill: parent; margins: Theme.gap; topMargin: 8; bottomMargin: 0 }
                text: slot.title
                size: 32
                fontSizeMode: Text.HorizontalFit
                horizontalAlignment: Text.AlignHCenter
                color: slot.unlocked ? Theme.goldBright : Theme.textMuted
            }
        }
        StarRow {
            objectName: slot.objectName + ".stars"
            // On the medallion's rim, clear of the name plate.
            anchors { horizontalCenter: parent.horizontalCenter; bottom: plate.top; bottomMargin: 2 }
            size: 62
            filled: slot.filledStars
            visible: slot.unlocked
        }
    }
    NextMarker { objectName: slot.objectName + ".current"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top } visible: slot.current }
}
