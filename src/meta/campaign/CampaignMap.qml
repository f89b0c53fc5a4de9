import QtQuick
import Tessivar.Meta
import Tessivar.Ui

// Five islands in a night sea, one for each chapter. Give it the scene's `popup` for rewards.
CampaignMapPanel {
    id: map

    property Item popup

    component Island: ChapterIsland {
        property int place

        x: parent.width / 2 + (place - 2) * Math.min(440, (parent.width - width) / 4) - width / 2
        y: parent.height / 2 + (place % 2 ? 1 : -1) * Math.min(260, (parent.height - height) / 2 - 12) - height / 2 - 10
    }

    anchors.fill: parent
    visible: false
    chapterNodes: [first, second, third, fourth, fifth]
    chapterDetailPanel: road
    stagePopup: briefing
    keywordHint: hint
    milestoneBar: milestones
    backToLobbyButton: page.backButton
    totalStarsText: total
    progressText: progress
    startFailedNotice: failure

    Page {
        id: page
        objectName: "campaign"
        titleKey: "campaign.title"
        backdrop: "Campaign/Sea"
        padding: 0
        headerItems: [
            CurrencyPill { id: progress; objectName: "campaign.progress"; sprite: "Icons/flying-flag@Gold" },
            StarTally { id: total; objectName: "campaign.stars" }
        ]

        Item {
            anchors { fill: parent; bottomMargin: milestones.height }

            Picture { anchors { left: parent.left; bottom: parent.bottom; margins: 64 } width: 190; height: width; sprite: "Campaign/Compass" }
            Picture { anchors { right: parent.right; bottom: parent.bottom; margins: 80 } width: 130; height: width; sprite: "Icons/sea-serpent@Night" }
            Picture { x: parent.width / 2 - 60; y: parent.height - 180; width: 120; height: width; sprite: "Icons/caravel@Parchment" }
            MapTrail { from: first.harbour; to: second.harbour; bow: 170; open: second.unlocked; visible: second.visible }
            MapTrail { from: second.harbour; to: third.harbour; bow: 170; open: third.unlocked; visible: third.visible }
            MapTrail { from: third.harbour; to: fourth.harbour; bow: 170; open: fourth.unlocked; visible: fourth.visible }
            MapTrail { from: fourth.harbour; to: fifth.harbour; bow: 170; open: fifth.unlocked; visible: fifth.visible }
            Island { id: first; place: 0 }
            Island { id: third; place: 2 }
            Island { id: fifth; place: 4 }
            Island { id: second; place: 1 }
            Island { id: fourth; place: 3 }
        }
        MilestoneBar { id: milestones; anchors.bottom: parent.bottom; width: parent.width; rewardPopup: map.popup }
    }
    ChapterRoad { id: road }
    StageBriefing { id: briefing }
    KeywordHint { id: hint }
    Dim { color: "transparent"; visible: map.starting }
    Toast { id: failure; objectName: "campaign.startFailed"; anchors.centerIn: parent; textKey: "campaign.start_failed"; visible: false }
}
