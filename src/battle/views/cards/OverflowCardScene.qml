import QtQuick
import Tessivar.BattleViews
import Tessivar.Ui

// Tries out the burning card, apart from any battle.
Item {
    NightBackdrop { anchors.fill: parent }
    OverflowCard { id: overflow; anchors { centerIn: parent; verticalCenterOffset: -60 } }
    PrimaryButton {
        objectName: "overflow.burn"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.margin }
        enabled: !overflow.visible
        textKey: "preview.burn_card"
        onClicked: overflow.showCard(110)
    }
}
