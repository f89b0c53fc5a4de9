import QtQuick
import QtQuick.Templates as T
import Tessivar.Ui

// Shown for as long as there is more than fits.
T.ScrollBar {
    id: control

    implicitWidth: 16
    implicitHeight: 16
    padding: 4
    minimumSize: 0.08
    hoverEnabled: false
    visible: size > 0 && size < 1

    background: Box { color: Qt.alpha(Theme.well, 0.6) }
    contentItem: Box { color: control.pressed ? Theme.goldBright : Theme.gold }
}
