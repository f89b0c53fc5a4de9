import QtQuick
import Tessivar.Ui

// It glows while it can be pressed.
PrimaryButton {
    id: button

    objectName: "battle.endTurn"
    width: 264
    height: 108
    size: 36
    horizontalPadding: 20
    silent: true

    Halo {
        visible: button.enabled

        SequentialAnimation on opacity {
            loops: Animation.Infinite
            running: button.enabled

            NumberAnimation { from: 0.25; to: 1; duration: 800; easing.type: Easing.InOutSine }
            NumberAnimation { to: 0.25; duration: 800; easing.type: Easing.InOutSine }
        }
    }
}
