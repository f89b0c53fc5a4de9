import QtQuick
import Tessivar.Tutorial

// The base takes the unit's attack, and the unit one damage.
SketchExchange {
    SketchFigure { x: 250; y: 400; scale: 1.7; unitType: 155; damage: 1 }
    SketchBase { at: Qt.point(950, 300); width: 260; enemy: true; hitPoints: 9 }
    SketchHit { at: Qt.point(130, 110) }
    SketchHit { at: Qt.point(1070, 130); damage: 3 }
}
