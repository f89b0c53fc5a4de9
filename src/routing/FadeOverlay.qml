import QtQuick
import Tessivar.Ui

SceneTransitionManager {
    overlay: black

    Dim { id: black; objectName: "fade"; color: "black" }
}
