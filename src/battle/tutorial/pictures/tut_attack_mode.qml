import QtQuick
import Tessivar.Tutorial
import Tessivar.Ui

// The taps of an attack: one on the attacker, two on its target.
Sketch {
    SketchField {
        zoom: 1.15
        centre: Qt.point(715, 270)

        SketchTile { row: 1; column: 4; color: Theme.health }
        SketchUnit { row: 1; column: 2; unitType: 153; ready: true }
        SketchUnit { row: 1; column: 4; unitType: 141 }
    }
    SketchArrow { from: Qt.point(480, 240); to: Qt.point(720, 240); color: Theme.bad }
    SketchTap { at: Qt.point(330, 342); number: 1 }
    SketchTap { at: Qt.point(870, 342); number: 2 }
    SketchNote { at: Qt.point(890, 478); textKey: "tut.label.twice"; accent: Theme.enemy }
}
