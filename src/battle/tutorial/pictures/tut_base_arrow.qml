import QtQuick
import Tessivar.Tutorial
import Tessivar.Ui

// An open row and a guarded one.
Sketch {
    SketchOpenRow {}
    SketchNote { at: Qt.point(650, 92); textKey: "tut.label.open"; accent: Theme.elements.Fire }
    SketchNote { at: Qt.point(810, 320); textKey: "tut.label.guarded"; accent: Theme.textMuted }
    SketchBase { at: Qt.point(1086, 120); width: 160; enemy: true; targeted: true }
}
