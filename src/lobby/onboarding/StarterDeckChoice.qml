pragma ComponentBehavior: Bound

import QtQuick
import Tessivar.Lobby
import Tessivar.Ui

StarterDeckSelectionPanel {
    id: choice

    readonly property var elements: ["Fire", "Water", "Nature", "Light", "Dark"]

    anchors.fill: parent
    visible: false
    elementNames: elements
    descriptionLabel: description
    confirmButton: confirm

    Page {
        objectName: "starter"
        titleKey: "starter.title"
        backButton.visible: false

        Row {
            id: decks
            anchors { centerIn: parent; verticalCenterOffset: -100 }
            spacing: Theme.gap

            Repeater {
                model: choice.elements

                ElementTile {
                    required property int index
                    required property string modelData

                    objectName: "starter." + modelData
                    height: 600
                    element: modelData
                    selected: index === choice.selectedIndex
                    onClicked: choice.select(index)
                }
            }
        }
        Label {
            id: description
            objectName: "starter.description"
            anchors { horizontalCenter: parent.horizontalCenter; top: decks.bottom; topMargin: Theme.margin }
            size: Theme.fontLarge
        }
        PrimaryButton {
            id: confirm
            objectName: "starter.confirm"
            anchors { horizontalCenter: parent.horizontalCenter; top: description.bottom; topMargin: 32 }
            width: 520
        }
    }
}
