import QtQuick
import Tessivar.Tutorial
import Tessivar.Ui

// The opponent's first summon.
Sketch {
    SketchField {
        id: field
        zoom: 1.15

        SketchTile { row: 1; column: 4; color: Theme.enemy }
        Picture { x: field.at(1, 4).x - 210; y: field.at(1, 4).y - 260; width: 420; height: width; sprite: "Fx/Rays@Fire"; opacity: 0.7 }
        SketchUnit { row: 1; column: 3; unitType: 153 }
        SketchUnit { row: 1; column: 4; unitType: 141 }
    }
    SketchNote { at: Qt.point(755, 430); textKey: "tut.label.enemy_unit"; accent: Theme.enemy }
}
