import QtQuick
import Tessivar.Lobby
import Tessivar.Ui

ChallengePanelController {
    id: challenges

    anchors.fill: parent
    visible: false
    easyButton: easy
    normalButton: normal
    hardButton: hard
    easyClearMark: easy.mark
    normalClearMark: normal.mark
    hardClearMark: hard.mark
    easyRewardText: easy.reward
    normalRewardText: normal.reward
    hardRewardText: hard.reward
    titleText: page.titleLabel
    backButton: page.backButton

    component Difficulty: SceneryTile {
        id: tile

        property string level
        property alias mark: mark
        property alias reward: reward

        objectName: "challenge." + level
        width: 480
        height: 720
        textKey: "lobby.challenge." + level
        caption: Tr.texts.get(mark.visible ? "lobby.challenge.repeat" : "lobby.challenge.first")

        CurrencyPill { id: reward; x: 22; y: 20 }
        Badge {
            id: mark
            objectName: tile.objectName + ".cleared"
            anchors { right: parent.right; rightMargin: 22; verticalCenter: reward.verticalCenter }
            textKey: "lobby.challenge.cleared"
            color: Qt.darker(Theme.good, 2.2)
            label.size: 26
        }
    }

    Page {
        id: page

        readonly property string element: challenges.currentElement || "None"

        objectName: "challenge"

        Row {
            anchors.centerIn: parent
            spacing: Theme.margin

            Difficulty { id: easy; level: "easy"; scenery: page.element; figure: "light-helm"; tone: "Bronze" }
            Difficulty { id: normal; level: "normal"; scenery: page.element; figure: "black-knight-helm"; tone: "Silver" }
            Difficulty { id: hard; level: "hard"; scenery: page.element; figure: "overlord-helm"; tone: "Gold" }
        }
    }
}
