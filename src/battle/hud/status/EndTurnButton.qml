import QtQuick
import Tessivar.Ui

// It glows while it can be pressed, pulsing with the stage's ambient clock.
PrimaryButton {
    id: button

    property bool glowing: enabled

    objectName: "battle.endTurn"
    width: 264
    height: 108
    size: 36
    horizontalPadding: 20
    silent: true

    Halo {
        visible: button.enabled && button.glowing
        // From 0.25 to 1 and back in 1.6 seconds, easing in and out.
        opacity: visible ? 0.625 - 0.375 * Math.cos(Stage.ambientClock / 1.6 * 2 * Math.PI) : 0
    }
}
