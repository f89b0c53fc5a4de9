import QtQuick
import Tessivar.Tutorial

// A battle's first turns: two units face each other in the middle row.
Sketch {
    SketchField {
        centre: Qt.point(600, 236)

        SketchUnit { row: 1; column: 3; unitType: 153 }
        SketchUnit { row: 1; column: 4; unitType: 141 }
    }
    SketchBase { at: Qt.point(96, 450) }
    SketchBase { at: Qt.point(1100, 84); enemy: true }
    SketchHand { at: Qt.point(600, 468); cards: [140, 155, 102, 157, 1001]; energy: 0 }
}
