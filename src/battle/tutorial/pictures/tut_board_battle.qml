import QtQuick
import Tessivar.Tutorial
import Tessivar.Ui

// The two bases, with a battle between them.
Sketch {
    SketchField {
        zoom: 0.56

        SketchUnit { row: 0; column: 3; unitType: 155 }
        SketchUnit { row: 1; column: 2; unitType: 102 }
        SketchUnit { row: 2; column: 3; unitType: 158 }
        SketchUnit { row: 1; column: 5; unitType: 142 }
        SketchUnit { row: 2; column: 4; unitType: 141 }
    }
    SketchArrow { from: Qt.point(620, 170); to: Qt.point(950, 112); color: Theme.warning }
    SketchBase { at: Qt.point(118, 376); width: 170 }
    SketchNote { at: Qt.point(118, 498); textKey: "tut.label.your_base"; accent: Theme.ally }
    SketchBase { at: Qt.point(1076, 108); width: 170; enemy: true; hitPoints: 3; targeted: true }
    SketchNote { at: Qt.point(1076, 236); textKey: "tut.label.enemy_base"; accent: Theme.enemy }
}
