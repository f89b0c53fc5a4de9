import QtQuick
import QtQuick.Templates as T
import Tessivar.Ui

// A button without a look: the base of the kit's buttons, and the way to make anything else tappable.
T.AbstractButton {
    id: control

    property string textKey
    property bool silent: false
    // How far it shrinks under the finger. This leaves `scale` free for animations.
    property real pressedScale: 0.96

    focusPolicy: Qt.NoFocus
    hoverEnabled: false
    transform: Scale {
        origin { x: control.width / 2; y: control.height / 2 }
        xScale: control.down ? control.pressedScale : 1
        yScale: xScale

        Behavior on xScale { NumberAnimation { duration: Theme.quick } }
    }

    onClicked: if (!silent) Sfx.click()

    LocalizedText { localeKey: control.textKey }
}
