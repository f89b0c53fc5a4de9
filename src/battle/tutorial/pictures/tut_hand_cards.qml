import QtQuick
import Tessivar.Tutorial

// A hand with units and a spell.
Sketch {
    SketchHand { at: Qt.point(600, 270); cards: [153, 140, 155, 157, 1001]; cardWidth: 222; energy: 0 }
    SketchNote { at: Qt.point(376, 72); textKey: "tut.label.unit" }
    SketchNote { at: Qt.point(1054, 92); textKey: "tut.label.spell" }
    SketchTap { at: Qt.point(580, 420) }
}
