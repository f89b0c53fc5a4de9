import QtQuick
import Tessivar.Ui

// A progress bar whose `color` is that of its fill.
Item {
    property alias value: bar.value
    property alias color: bar.fillColor

    implicitHeight: bar.implicitHeight

    ProgressBar { id: bar; anchors.fill: parent }
}
