import QtQuick
import Tessivar.Ui

// The country behind the arena, sinking into darkness below it.
Item {
    id: backdrop

    required property string region

    anchors.fill: parent

    Picture {
        id: landscape
        // Its skyline is lifted to just above the arena's far edge.
        y: Math.min(0, parent.height / 2 - 280 - 0.66 * height)
        width: parent.width
        height: width * 0.625
        sprite: backdrop.region ? "Elements/Backgrounds/" + backdrop.region : ""
        color: Theme.tintScenery
    }
    Rectangle {
        y: parent.height / 2 - 300
        width: parent.width
        height: 400
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.alpha(Theme.night, 0) }
            GradientStop { position: 1; color: Theme.night }
        }
    }
    Rectangle {
        y: parent.height / 2 + 99
        width: parent.width
        height: parent.height - y
        color: Theme.night
    }
}
