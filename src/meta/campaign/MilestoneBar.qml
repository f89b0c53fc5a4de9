pragma ComponentBehavior: Bound

import QtQuick
import Tessivar.Meta
import Tessivar.Ui

StarMilestoneBarUI {
    id: bar

    height: 164
    progressFill: fill
    starsText: tally
    track: rail
    slotTemplate: StarMilestoneSlot {
        id: slot

        objectName: "campaign.milestone" + requiredStars
        x: rail.width * Math.min(1, requiredStars / Math.max(1, bar.maxStars)) - width / 2
        width: 150
        height: rail.height
        button: tap
        starIcon: star
        rewardSlot: reward

        Picture { anchors.centerIn: reward; width: 170; height: width; sprite: "Fx/Rays@Gold"; visible: tap.enabled }
        RewardItemSlot {
            id: reward
            anchors.horizontalCenter: parent.horizontalCenter
            y: 8
            width: 84
            height: width
            iconImage: symbol
            amountText: amount
            leastAmountShown: 2

            Picture { id: symbol; anchors.fill: parent }
            Label { id: amount; anchors { left: parent.right; leftMargin: -8; bottom: parent.bottom } size: 26; bold: true; outlined: true }
        }
        Box {
            anchors.horizontalCenter: parent.horizontalCenter
            y: fill.y + (fill.height - height) / 2
            width: 100
            height: 48
            color: Theme.surface
            borderColor: tap.enabled ? Theme.goldBright : Theme.line

            Picture { id: star; x: 5; y: 2; width: 42; height: width }
            Label { x: 50; height: parent.height; text: slot.requiredStars; size: 26; bold: true }
        }
        Badge { anchors { right: reward.left; rightMargin: -8; top: reward.top } text: "!"; visible: tap.enabled }
        TapArea { id: tap; objectName: slot.objectName + ".button"; anchors.fill: parent }
    }

    Rectangle { anchors.fill: parent; color: Qt.alpha(Theme.night, 0.9) }
    Rectangle { width: parent.width; height: 2; color: Theme.goldDeep }
    Column {
        x: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.gapSmall

        Heading { textKey: "campaign.milestone.title"; size: 36 }
        StarTally { id: tally; objectName: "campaign.milestones.stars" }
    }
    Item {
        id: rail
        anchors { fill: parent; leftMargin: 320; rightMargin: 110 }

        ProgressBar { id: fill; y: 110; width: parent.width; height: 28 }
    }
}
