import QtQuick
import Tessivar.BattleHud
import Tessivar.BattleViews
import Tessivar.Ui

// The opening hand, laid out large over the dimmed battle.
MulliganScreen {
    id: screen

    objectName: "mulligan"
    anchors.fill: parent
    visible: false
    mulliganConfirmButton: confirm
    mulliganTimerText: seconds
    mulliganGuideText: guide
    mulliganCardRoot: cards
    cardTemplate: BattleCard { width: 272 }

    Dim {}
    Ribbon {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: guide.top; bottomMargin: Theme.gap }
        width: 640
        height: 108
        textKey: "battle.mulligan.title"
        label.size: 54
    }
    Label {
        id: guide
        objectName: "mulligan.guide"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: cards.top; bottomMargin: Theme.margin }
        height: 44
        size: Theme.fontLarge
        bold: true
    }
    Row { id: cards; anchors.centerIn: parent; height: 386; spacing: 30 }
    PrimaryButton {
        id: confirm
        objectName: "mulligan.confirm"
        anchors { horizontalCenter: parent.horizontalCenter; top: cards.bottom; topMargin: 64 }
        width: 360
        height: 104
        size: 38
        visible: !screen.done
        textKey: "battle.mulligan.confirm"
    }
    Row {
        anchors { left: confirm.right; leftMargin: Theme.margin; verticalCenter: confirm.verticalCenter }
        spacing: Theme.gapSmall

        Picture { width: 52; height: 52; sprite: "Icons/sands-of-time@Gold" }
        Label { id: seconds; objectName: "mulligan.timer"; height: 52; size: Theme.fontHeading; bold: true; color: Theme.goldBright }
    }
    Label {
        objectName: "mulligan.waiting"
        anchors.centerIn: confirm
        visible: screen.done
        textKey: "battle.mulligan.waiting"
        color: Theme.textMuted
    }
}
