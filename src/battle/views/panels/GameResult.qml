import QtQuick
import Tessivar.BattleViews
import Tessivar.Ui

// The end of a match or a stage, over the whole screen.
GameResultPanel {
    id: result

    objectName: "result"
    anchors.fill: parent
    visible: false
    panelRect: body
    resultTitleText: banner.label
    resultSubtitleText: subtitle
    resultIcon: crest
    ratingChangeText: change
    ratingValueText: rating
    rankNameText: rank
    recordText: record
    rewardsContainer: rewards
    goldRewardText: gold
    expRewardText: experience
    confirmButton: confirm
    retryButton: retry
    nextStageButton: next
    campaignMapButton: map
    campaignStarsContainer: stars
    starImages: [star1, star2, star3]
    campaignRewardsText: stageRewards
    campaignHintText: hint
    countdownText: countdown
    ratingUpColor: Theme.good
    ratingDownColor: Theme.bad

    component Line: Label {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
    component Stack: Column { width: parent.width; spacing: Theme.gap }
    component Centered: Row { anchors.horizontalCenter: parent.horizontalCenter; spacing: Theme.gap }
    component Star: Picture { anchors.bottom: parent.bottom; width: 140; height: width }

    Dim {}

    Item {
        id: body
        anchors { centerIn: parent; verticalCenterOffset: 90 }
        width: 1000
        height: content.height + 140

        Picture {
            anchors.centerIn: crest
            width: 760
            height: width
            sprite: result.victory ? "Fx/Rays@Gold" : "Fx/Glow@Crimson"
            opacity: 0.7
        }
        Panel { anchors.fill: parent }
        Picture {
            id: crest
            objectName: "result.crest"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: banner.top; bottomMargin: -16 }
            width: 190
            height: width
            sprite: "UI/Emblem"
        }
        Ribbon {
            id: banner
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
            width: 760
            height: 124
            tone: result.victory ? "Crimson" : "Slate"
            label.objectName: "result.title"
            label.size: 80
            label.color: result.victory ? Theme.goldBright : Theme.text
        }

        Stack {
            id: content
            x: Theme.margin
            y: 88
            width: parent.width - 2 * x

            Line { id: subtitle; objectName: "result.subtitle"; size: Theme.fontLarge }
            Divider { anchors.horizontalCenter: parent.horizontalCenter }

            Stack {
                visible: !result.campaignMode

                Column {
                    width: parent.width
                    visible: result.standingShown

                    Heading { id: rank; objectName: "result.rank"; anchors.horizontalCenter: parent.horizontalCenter }
                    Label {
                        id: rating
                        objectName: "result.rating"
                        anchors.horizontalCenter: parent.horizontalCenter
                        size: 80
                        bold: true

                        Label {
                            anchors { right: parent.left; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
                            textKey: "result.rating"
                            color: Theme.textMuted
                        }
                        Label {
                            id: change
                            objectName: "result.ratingChange"
                            anchors { left: parent.right; leftMargin: Theme.gap; verticalCenter: parent.verticalCenter }
                            size: Theme.fontHeading
                            bold: true
                        }
                    }
                    Line { id: record; objectName: "result.record"; color: Theme.textMuted }
                }
                Panel {
                    id: rewards
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 640
                    height: 84
                    kind: Panel.Well

                    Centered {
                        anchors.verticalCenter: parent.verticalCenter

                        Picture { width: 56; height: width; visible: gold.visible; sprite: "Rewards/Gold" }
                        Label { id: gold; objectName: "result.gold"; height: 56; size: Theme.fontLarge; bold: true; color: Theme.goldBright }
                        Label { id: experience; objectName: "result.exp"; height: 56; size: Theme.fontLarge; bold: true; color: Theme.energy }
                    }
                }
                Line { objectName: "result.seasonBoost"; visible: result.standingShown; textKey: "result.season_boost"; size: 24; color: Theme.gold }
                PrimaryButton {
                    id: confirm
                    objectName: "result.confirm"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 380
                    textKey: "kit.confirm"
                }
                Line { id: countdown; objectName: "result.countdown"; size: 24; color: Theme.textMuted }
            }

            Stack {
                visible: result.campaignMode
                spacing: 32

                Centered {
                    id: stars
                    objectName: "result.stars"

                    Star { id: star1 }
                    Star { id: star2; width: 176 }
                    Star { id: star3 }
                }
                Picture {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 170
                    height: width
                    visible: !result.victory
                    sprite: "Icons/broken-shield@Silver"
                }
                Line { id: stageRewards; objectName: "result.stageRewards"; size: Theme.fontLarge; bold: true; color: Theme.goldBright }
                Line {
                    id: hint
                    objectName: "result.hint"
                    size: Theme.fontLarge
                    bold: true
                    color: result.victory ? Theme.good : Theme.textMuted
                }
                Centered {
                    SecondaryButton { id: map; objectName: "result.map"; width: 280; textKey: "campaign.to_map" }
                    Button {
                        id: retry
                        objectName: "result.retry"
                        width: 280
                        textKey: "campaign.retry"
                        tone: result.victory ? "Night" : "Gold"
                        textColor: result.victory ? Theme.text : Theme.ink
                    }
                    PrimaryButton { id: next; objectName: "result.next"; width: 280; textKey: "campaign.next_stage" }
                }
            }
        }
    }

    // Disabling the buttons instead would grey them while they appear.
    MouseArea { anchors.fill: parent; visible: !result.acceptsTaps }
}
