pragma ComponentBehavior: Bound

import QtQuick
import Tessivar.Meta
import Tessivar.Ui

// Give it the scene's `rewardPopup`.
AchievementPanel {
    anchors.fill: parent
    visible: false
    tabs: categories
    contentRoot: rows
    rowTemplate: AchievementRow { width: list.rowWidth }
    scrollRect: list
    headerText: header
    progressSummaryText: summary
    closeButton: page.backButton

    Page {
        id: page
        objectName: "achievements"
        titleKey: "achievement.title"

        Panel {
            id: side
            width: 420
            height: parent.height

            Column {
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.margin
                spacing: Theme.gap

                Item {
                    width: parent.width
                    height: width

                    Picture { anchors { fill: parent; margins: -40 } sprite: "Fx/Rays@Gold"; opacity: 0.6 }
                    Picture {
                        anchors { fill: parent; margins: 30 }
                        sprite: "Icons/" + ["trophy-cup", "treasure-map", "crossed-swords", "card-random"][categories.currentIndex] + "@Gold"
                    }
                }
                Heading { id: header; objectName: "achievements.header"; width: parent.width; size: 52; horizontalAlignment: Text.AlignHCenter }
                Divider { width: parent.width }
                Label { id: summary; objectName: "achievements.summary"; width: parent.width; size: 30; bold: true; horizontalAlignment: Text.AlignHCenter }
            }
        }
        Tabs {
            id: categories
            objectName: "achievements.tabs"
            anchors { left: side.right; leftMargin: Theme.gap; right: parent.right; rightMargin: Theme.gap }
            model: ["achievement.tab.all", "achievement.tab.campaign", "achievement.tab.battle", "achievement.tab.collection"]
        }
        ScrollPane {
            id: list
            anchors { left: categories.left; right: parent.right; top: categories.bottom; topMargin: Theme.gap; bottom: parent.bottom }

            Column { id: rows; spacing: Theme.gapSmall }
        }
    }
}
