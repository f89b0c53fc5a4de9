import QtQuick
import Tessivar.Tutorial
import Tessivar.Ui

// A tap on a unit shows its card.
Sketch {
    SketchField {
        zoom: 1.15
        centre: Qt.point(290, 290)

        SketchTile { row: 1; column: 4; color: Theme.goldBright }
        SketchUnit { row: 1; column: 3; unitType: 153 }
        SketchUnit { row: 1; column: 4; unitType: 141 }
    }
    SketchArrow { from: Qt.point(610, 270); to: Qt.point(760, 270) }
    SketchCard { at: Qt.point(970, 270); width: 320; unitType: 141; Halo { color: Theme.shadow } }
    SketchTap { at: Qt.point(445, 362) }
}
