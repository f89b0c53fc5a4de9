import QtQuick
import Tessivar.Tutorial
import Tessivar.Ui

// A blow and its answer, between an attacker on the left and its target on the right.
Sketch {
    SketchNote { at: Qt.point(600, 150); textKey: "tut.label.strike"; accent: Theme.ally }
    SketchArrow { from: Qt.point(450, 216); to: Qt.point(750, 216); color: Theme.ally }
    SketchArrow { from: Qt.point(750, 330); to: Qt.point(450, 330); color: Theme.enemy }
    SketchNote { at: Qt.point(600, 396); textKey: "tut.label.counter"; accent: Theme.enemy }
}
