import QtQuick
import Tessivar.Ui

// The country behind the arena, and the misty chasm below it.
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
        fillMode: Picture.Crop
        sprite: backdrop.region === "None" ? "Backdrops/Night" : backdrop.region && "Elements/Backgrounds/" + backdrop.region
        color: Theme.tintPressed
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
    Picture {
        y: parent.height / 2 - 60
        width: parent.width
        height: parent.height - y
        fillMode: Picture.Stretch
        sprite: backdrop.region && "Battle/Chasm@" + (backdrop.region === "None" ? "Royal" : backdrop.region)
    }
}
