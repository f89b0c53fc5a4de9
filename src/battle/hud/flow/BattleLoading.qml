import QtQuick
import Tessivar.Ui

// Covers the battle until both players are seated.
Item {
    readonly property alias bar: progress
    readonly property alias status: statusLabel

    objectName: "loading"
    anchors.fill: parent

    Dim { color: Theme.night }
    Picture { anchors.fill: parent; sprite: "Backdrops/Dusk"; fillMode: Picture.Crop; color: Theme.tintScenery }
    Column {
        anchors.centerIn: parent
        spacing: Theme.gap

        Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 320; height: 320; sprite: "UI/Emblem" }
        Heading { id: statusLabel; objectName: "loading.status"; anchors.horizontalCenter: parent.horizontalCenter }
        ProgressBar { id: progress; objectName: "loading.bar"; width: 720; height: 28 }
    }
}
