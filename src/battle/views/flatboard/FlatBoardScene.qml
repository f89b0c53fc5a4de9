import QtQuick
import Tessivar.BattleViews
import Tessivar.Ui

// The flat boards over a running battle: select a cell on the left, then a unit below.
FlatBoardPreview {
    id: preview

    localBoard: left
    offers: [first, second, third]
    endTurnButton: endTurn

    NightBackdrop { anchors.fill: parent }
    BattleStateManager {}
    BoardViewBinder {}

    Row {
        anchors { centerIn: parent; verticalCenterOffset: -100 }
        spacing: 100

        FlatBoard { id: left; objectName: "flat.left" }
        FlatBoard { objectName: "flat.right" }
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 90 }
        spacing: Theme.gap
        enabled: preview.myTurn

        FlatUnitCell { id: first; objectName: "flat.offer.0" }
        FlatUnitCell { id: second; objectName: "flat.offer.1" }
        FlatUnitCell { id: third; objectName: "flat.offer.2" }
        PrimaryButton { id: endTurn; objectName: "flat.endTurn"; anchors.verticalCenter: parent.verticalCenter; textKey: "preview.end_turn" }
    }
}
