import QtQuick
import Tessivar.Tutorial

// The taps of an attack on the base.
Sketch {
    SketchOpenRow {}
    SketchBase { at: Qt.point(1066, 120); width: 160; enemy: true; targeted: true }
    SketchTap { at: Qt.point(284, 104); number: 1 }
    SketchTap { at: Qt.point(724, 206); number: 2 }
    SketchTap { at: Qt.point(1030, 186); number: 2 }
}
