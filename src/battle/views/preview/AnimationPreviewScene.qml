import QtQuick
import Tessivar.Ui
import Tessivar.BattleViews

VexmoorDemo {
    animatorText: name
    dropDown: choice
    previousButton: previous
    nextButton: next
    randomButton: random
    buttonRow: clips
    buttonTemplate: SecondaryButton { objectName: "preview.clip"; width: 280 }
    anim: star
    crowd: extras

    NightBackdrop { color: Theme.tintScenery }
    Heading { x: Theme.margin; y: Theme.margin; textKey: "preview.title" }
    Row {
        anchors { right: parent.right; top: parent.top; margins: Theme.margin }
        spacing: Theme.gap

        IconButton { id: previous; objectName: "preview.previous"; sprite: "UI/Glyphs/Left" }
        Dropdown { id: choice; objectName: "preview.controllers"; width: 340 }
        IconButton { id: next; objectName: "preview.next"; sprite: "UI/Glyphs/Right" }
        SecondaryButton { id: random; objectName: "preview.random"; textKey: "preview.random" }
    }
    Figure {
        id: star
        anchors { centerIn: parent; verticalCenterOffset: -150 }
        width: 400
        height: 400
    }
    Heading {
        id: name
        objectName: "preview.name"
        anchors { horizontalCenter: parent.horizontalCenter; top: star.bottom; topMargin: Theme.gap }
    }
    Row {
        id: extras
        anchors { horizontalCenter: parent.horizontalCenter; bottom: clips.top; bottomMargin: Theme.margin }
        spacing: Theme.gap

        Repeater {
            model: 10

            Figure {
                required property int index

                width: 140
                height: 140
                phase: 0.37 * index
            }
        }
    }
    Row {
        id: clips
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.margin }
        spacing: Theme.gap
    }
}
