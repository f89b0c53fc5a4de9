import QtQuick
import Tessivar.Tutorial
import Tessivar.Ui

// The two taps of a spell with a target.
Sketch {
    SketchField {
        zoom: 1.15
        centre: Qt.point(790, 290)

        SketchTile { row: 1; column: 4 }
        SketchUnit { row: 1; column: 4; unitType: 141; damage: 1 }
    }
    SketchArrow { from: Qt.point(490, 260); to: Qt.point(790, 260); color: Theme.warning }
    SketchCard { at: Qt.point(210, 260); width: 310; cardId: 1001; highlighted: true }
    SketchHit { at: Qt.point(1066, 130); damage: 2 }
    SketchTap { at: Qt.point(330, 190); number: 1 }
    SketchTap { at: Qt.point(945, 362); number: 2 }
}
