import QtQuick
import Tessivar.Tutorial
import Tessivar.Ui

// The energy is spent, and the turn is ended.
Sketch {
    SketchField {
        centre: Qt.point(600, 200)

        SketchUnit { row: 1; column: 3; unitType: 153 }
    }
    SketchHand { at: Qt.point(400, 468); cards: [140, 155, 102, 157, 1001]; energy: 0 }
    SketchEnergy { x: 830; y: 478; remaining: 0 }
    PrimaryButton { x: 830; y: 356; width: 330; height: 112; size: 40; textKey: "battle.btn.end_turn"; Halo {} }
    SketchTap { at: Qt.point(1110, 450) }
}
