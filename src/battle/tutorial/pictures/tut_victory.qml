import QtQuick
import Tessivar.Tutorial
import Tessivar.Ui

// The enemy base has fallen.
Sketch {
    scenery: "Light"

    Picture { x: 250; y: -110; width: 700; height: width; sprite: "Fx/Rays@Gold" }
    Picture { x: 470; y: 70; width: 260; height: width; sprite: "Icons/laurels-trophy@Gold" }
    Ribbon { x: 380; y: 370; width: 440; textKey: "result.victory" }
    SketchFigure { x: 130; y: 250; unitType: 155 }
    SketchFigure { x: 240; y: 460; scale: 1.15; unitType: 153 }
    SketchBase { at: Qt.point(1000, 310); width: 210; enemy: true; greyscale: true; hitPoints: 0 }
}
