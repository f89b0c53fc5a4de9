import QtQuick
import Tessivar.BattleHud
import Tessivar.Ui

// Says whose turn it is.
Ribbon {
    required property int turn

    width: 370
    height: 68
    tone: turn === BattleStatusView.Mine ? "Royal" : turn === BattleStatusView.Theirs ? "Crimson" : "Slate"
    textKey: ["battle.turn.waiting", "battle.turn.mine", "battle.turn.enemy"][turn]
    label.objectName: "battle.turn"
    label.size: Theme.fontLarge
}
