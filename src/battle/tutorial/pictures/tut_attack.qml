import QtQuick
import Tessivar.Tutorial

// An attack and its counterattack.
SketchExchange {
    SketchFigure { x: 250; y: 400; scale: 1.7; unitType: 153; damage: 1 }
    SketchFigure { x: 950; y: 400; scale: 1.7; unitType: 141; damage: 1; enemy: true }
    SketchHit { at: Qt.point(130, 110) }
    SketchHit { at: Qt.point(1070, 110) }
}
