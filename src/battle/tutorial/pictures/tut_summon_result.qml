pragma ComponentBehavior: Bound

import QtQuick
import Tessivar.Tutorial

// The two taps of a summon.
Sketch {
    SketchField {
        id: field
        zoom: 0.78
        centre: Qt.point(1050, 270)

        Repeater {
            model: 12

            SketchTile { required property int index; parent: field; row: index / 4; column: index % 4; opacity: 0.75 }
        }
        SketchUnit { row: 1; column: 3; unitType: 153 }
    }
    SketchArrow { from: Qt.point(360, 270); to: Qt.point(830, 270) }
    SketchCard { at: Qt.point(180, 260); cardId: 153; highlighted: true }
    SketchTap { at: Qt.point(150, 350); number: 1 }
    SketchTap { at: Qt.point(944, 336); number: 2 }
}
