import QtQuick
import Tessivar.BattleHud
import Tessivar.Ui

// What to do next and the way out, in the room that the hand leaves during an attack.
CombatInputController {
    id: bar

    // For the HUD, whose full clear the same button also runs.
    readonly property alias cancelControl: cancel

    width: 1040
    height: Theme.touch
    statusText: instruction
    attackBaseButton: attackBase
    cancelButton: cancel

    Row {
        spacing: Theme.gapSmall
        visible: bar.attacking

        SecondaryButton { id: cancel; objectName: "attack.cancel"; textKey: "battle.combat.cancel" }
        Box {
            width: 540
            height: bar.height
            color: Qt.alpha(Theme.night, 0.85)
            borderColor: Theme.goldDeep

            Label { id: instruction; objectName: "attack.status"; anchors.centerIn: parent; bold: true }
        }
        DangerButton { id: attackBase; objectName: "attack.base"; textKey: "battle.combat.attack_base" }
    }
}
