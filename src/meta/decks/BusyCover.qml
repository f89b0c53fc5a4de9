import QtQuick
import Tessivar.Ui

// Keeps taps from a screen that waits for the backend. It can be seen only when the wait is long.
Dim {
    id: cover

    visible: false

    SequentialAnimation on opacity {
        running: cover.visible

        NumberAnimation { from: 0; to: 0; duration: Theme.smooth }
        NumberAnimation { to: 1; duration: Theme.smooth }
    }

    Spinner { anchors.centerIn: parent }
}
