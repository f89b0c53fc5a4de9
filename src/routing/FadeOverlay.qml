import QtQuick
import Tessivar.Routing
import Tessivar.Ui

SceneTransitionManager {
    overlay: black

    Dim { id: black; objectName: "fade"; color: "black" }
}
