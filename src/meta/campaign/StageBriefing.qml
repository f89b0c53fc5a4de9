import QtQuick
import QtQuick.Layouts
import Tessivar.Meta
import Tessivar.Ui

StagePopup {
    id: popup

    component StarGoal: Label {
        property bool met: false

        size: Theme.fontLarge
        bold: true
        // Five spaces as wide as six plain ones, for the star between the digit and the goal.
        font.wordSpacing: 6
        color: met ? Theme.goldBright : Theme.text

        Picture { x: 26; anchors.verticalCenter: parent.verticalCenter; width: 40; height: width; sprite: "Stars/Filled" }
        Picture {
            anchors { left: parent.right; leftMargin: Theme.gapSmall; verticalCenter: parent.verticalCenter }
            width: 36
            height: width
            sprite: "UI/Glyphs/Check"
            color: Theme.good
            visible: parent.met
        }
    }

    component Base: Panel {
        property alias textKey: caption.textKey
        property alias text: gem.text

        Layout.fillWidth: true
        Layout.preferredHeight: 92
        kind: Panel.Well

        Label { id: caption; x: 32; height: parent.height }
        StatGem { id: gem; anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter } width: 76; kind: StatGem.Health }
    }

    anchors.fill: parent
    visible: false
    stageTitleText: modal.titleLabel
    descriptionText: description
    enemyNameText: enemy
    difficultyText: difficulty
    playerBaseText: ownBase
    enemyBaseText: enemyBase
    star1Text: one
    star2Text: two
    star3Text: three
    rewardsText: rewardLine
    rewardStatusText: rewardHeading
    playButton: play
    closeButton: modal.closeButton
    dimBackground: modal.dim

    Modal {
        id: modal
        objectName: "stage"
        panelWidth: 1300
        panelHeight: 880

        Column {
            id: opponent
            anchors.verticalCenter: parent.verticalCenter
            width: 420
            spacing: Theme.gap

            Portrait {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 340
                sprite: popup.stageId ? "Campaign/Opponents/" + popup.stageId : ""
                backTone: "Night"
            }
            Heading { id: enemy; objectName: "stage.enemy"; width: parent.width; fontSizeMode: Text.HorizontalFit; horizontalAlignment: Text.AlignHCenter }
            Badge { id: difficulty; objectName: "stage.difficulty"; anchors.horizontalCenter: parent.horizontalCenter; width: 200; label.size: Theme.fontBody; color: Theme.surfaceRaised }
            StarRow { objectName: "stage.stars"; anchors.horizontalCenter: parent.horizontalCenter; size: 92; filled: popup.earnedStars }
        }
        ColumnLayout {
            anchors { fill: parent; leftMargin: opponent.width + Theme.margin }
            spacing: Theme.gap

            Panel {
                Layout.fillWidth: true
                Layout.preferredHeight: 136
                kind: Panel.Parchment

                Label { id: description; anchors { fill: parent; margins: Theme.gap } color: Theme.ink; wrapMode: Text.Wrap; lineHeight: 1.1 }
            }
            RowLayout {
                Layout.fillHeight: false
                spacing: Theme.gap

                Base { id: ownBase; objectName: "stage.playerBase"; textKey: "campaign.your_base" }
                Base { id: enemyBase; objectName: "stage.enemyBase"; textKey: "campaign.enemy_base" }
            }
            Panel {
                Layout.fillWidth: true
                Layout.fillHeight: true
                kind: Panel.Well

                Label {
                    anchors { left: parent.left; right: goals.left; margins: 32; verticalCenter: parent.verticalCenter }
                    textKey: "campaign.star_goals"
                    size: 26
                    color: Theme.textMuted
                    wrapMode: Text.Wrap
                    lineHeight: 1.15
                }
                Column {
                    id: goals
                    x: parent.width - 370
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 18

                    StarGoal { id: three; met: popup.earnedStars >= 3 }
                    StarGoal { id: two; met: popup.earnedStars >= 2 }
                    StarGoal { id: one; met: popup.earnedStars >= 1 }
                }
            }
            Panel {
                Layout.fillWidth: true
                Layout.preferredHeight: 104
                kind: Panel.Well

                Label { id: rewardHeading; objectName: "stage.rewardStatus"; x: 32; height: parent.height; bold: true }
                Label {
                    id: rewardLine
                    objectName: "stage.rewards"
                    anchors { fill: parent; leftMargin: rewardHeading.width + 56; rightMargin: 32 }
                    size: popup.earnedStars > 0 ? Theme.fontBody : 40
                    fontSizeMode: Text.HorizontalFit
                    horizontalAlignment: Text.AlignRight
                }
            }
            PrimaryButton { id: play; objectName: "stage.play"; Layout.fillWidth: true; Layout.preferredHeight: 104; size: 38; sprite: "Icons/crossed-swords@Parchment" }
        }
    }
}
