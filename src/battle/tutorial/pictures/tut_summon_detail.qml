import QtQuick
import Tessivar.Tutorial
import Tessivar.Ui

// The same two numbers on a card and on its unit.
Sketch {
    SketchCard { at: Qt.point(230, 270); width: 310; cardId: 153 }
    SketchArrow { from: Qt.point(440, 250); to: Qt.point(590, 250) }
    SketchFigure { x: 840; y: 350; scale: 1.9; unitType: 153 }
    SketchNote { at: Qt.point(728, 474); textKey: "tut.label.attack"; accent: Theme.warning }
    SketchNote { at: Qt.point(952, 474); textKey: "tut.label.health"; accent: Theme.health }
}
