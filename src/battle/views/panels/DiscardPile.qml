pragma ComponentBehavior: Bound

import QtQuick
import Tessivar.BattleViews
import Tessivar.Ui

// The list of played cards, over the whole screen. The scene gives it `openMyDiscardButton` and
// `openEnemyDiscardButton`, such as two DiscardButtons.
DiscardPileView {
    id: view

    anchors.fill: parent
    panelRoot: modal
    closeButton: modal.closeButton
    backgroundButton: modal.dim
    myDiscardTab: mine
    enemyDiscardTab: theirs
    scrollView: pane
    contentParent: cards
    titleText: modal.titleLabel
    countText: count
    emptyMessage: nothing
    cardItemTemplate: BattleCard { width: cards.cardWidth; holdSeconds: 0 }
    textItemTemplate: RichLabel { width: cards.width }

    Modal {
        id: modal
        objectName: "discard"
        visible: false
        titleKey: "discard.my"
        panelWidth: 1480
        panelHeight: 920

        Row {
            id: tabs

            TabButton { id: mine; objectName: "discard.mine"; width: 300; textKey: "discard.tab.my"; checked: view.showingMySide }
            TabButton { id: theirs; objectName: "discard.theirs"; width: 300; textKey: "discard.tab.enemy"; checked: !view.showingMySide }
        }
        Label {
            id: count
            objectName: "discard.count"
            anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: tabs.verticalCenter }
            size: Theme.fontLarge
            color: Theme.gold
        }
        Panel {
            anchors { fill: parent; topMargin: tabs.height + Theme.gapSmall }
            kind: Panel.Well

            ScrollPane {
                id: pane
                anchors { fill: parent; margins: Theme.gapSmall }

                Flow {
                    id: cards

                    // Five to a row, two rows in view: large enough to read, as a card held up is.
                    readonly property real cardWidth: Math.floor((width - 4 * spacing) / 5)

                    width: pane.rowWidth
                    spacing: Theme.gapSmall
                }
            }
            Column {
                id: nothing
                anchors.centerIn: parent
                spacing: Theme.gap

                Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 160; height: width; sprite: "Icons/card-discard"; color: Theme.line }
                Label { objectName: "discard.empty"; textKey: "discard.empty"; size: Theme.fontLarge; color: Theme.textMuted }
            }
        }
    }
}
