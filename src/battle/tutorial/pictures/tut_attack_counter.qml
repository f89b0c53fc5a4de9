import QtQuick
import Tessivar.Tutorial
import Tessivar.Ui

// A good fight, before and after: the enemy falls, and the attacker lives with its wound.
Sketch {
    Panel { x: 30; y: 110; width: 510; height: 350; kind: Panel.Tile }
    SketchNote { at: Qt.point(285, 110); textKey: "tut.label.before" }
    SketchFigure { x: 160; y: 360; scale: 1.15; unitType: 155; ready: true }
    SketchFigure { x: 410; y: 360; scale: 1.15; unitType: 141; enemy: true }

    SketchArrow { from: Qt.point(576, 285); to: Qt.point(620, 285) }

    Panel { x: 660; y: 110; width: 510; height: 350; kind: Panel.Tile }
    SketchNote { at: Qt.point(915, 110); textKey: "tut.label.after" }
    SketchFigure { x: 790; y: 360; scale: 1.15; unitType: 155; damage: 1 }
    Picture { x: 955; y: 220; width: 170; height: width; sprite: "Icons/tombstone@Slate" }
}
