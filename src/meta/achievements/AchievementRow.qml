import QtQuick
import Tessivar.Meta
import Tessivar.Ui

AchievementItemUI {
    id: row

    readonly property var figures: ({
        ClearStage: "flying-flag", ClearChapter: "castle", ClearCampaign: "crown", ChapterStars: "round-star",
        TotalStars: "stars-stack", WinCount: "crossed-swords", PvpWinCount: "swords-emblem", WinStreak: "flame",
        PerfectWin: "checked-shield", FastWin: "sands-of-time", CollectCards: "card-random",
        CollectLegendary: "cut-diamond", CraftCard: "anvil-impact", BuildDeck: "stack", ReachRating: "laurels-trophy"
    })

    objectName: "achievements.row"
    height: 164
    titleText: title
    descText: description
    progressBar: bar
    progressText: bar.label
    claimButton: claim
    rewardPreview: rewardRow

    Panel { anchors.fill: parent; kind: Panel.Tile; selected: row.claimable }
    Portrait {
        id: emblem
        x: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        width: 124
        tone: row.claimable || row.claimed ? "Gold" : "Silver"
        sprite: row.conditionName ? "Icons/" + (row.figures[row.conditionName] ?? "trophy-cup") + "@" + tone : ""
    }
    Column {
        anchors { left: emblem.right; right: rewardRow.left; margins: Theme.gap; verticalCenter: parent.verticalCenter }
        spacing: Theme.gapSmall

        Heading { id: title; width: parent.width; size: 38; elide: Text.ElideRight }
        Label { id: description; width: parent.width; size: 26; color: Theme.textMuted; wrapMode: Text.Wrap }
    }
    RewardRow { id: rewardRow; anchors { right: outcome.left; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter } cellSize: 112 }
    Column {
        id: outcome
        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        width: 260
        spacing: 8

        PrimaryButton { id: claim; objectName: "achievements." + row.achievementId + ".claim"; width: parent.width; textKey: "achievement.claim" }
        ProgressBar { id: bar; objectName: "achievements." + row.achievementId + ".progress"; width: parent.width; height: 38 }
        Picture {
            objectName: "achievements." + row.achievementId + ".claimed"
            width: parent.width
            height: 72
            sprite: "Icons/check-mark@Emerald"
            visible: row.claimed
        }
        Label {
            width: parent.width
            textKey: "achievement.pending"
            size: 26
            color: Theme.textDisabled
            horizontalAlignment: Text.AlignHCenter
            visible: !row.claimable && !row.claimed && !bar.visible
        }
    }
}
