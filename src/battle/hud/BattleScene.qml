import QtQuick
import Tessivar.BattleHud
import Tessivar.BattleViews
import Tessivar.Tutorial
import Tessivar.Ui

// The battle: its world, the HUD round it, and on top whatever covers both.
BattleHUDController {
    objectName: "battle"
    opening: matchOpening
    closing: matchClosing
    hands: handPresenter
    status: statusView
    notices: noticeView
    cardInput: cardPlayInput
    combatController: attackBar
    unitSelectionManager: unitSelection
    discardPileView: discardPile
    endTurnButton: endTurn
    enemyBaseButton: enemy.tapArea
    combatCancelButton: attackBar.cancelControl

    BattleStateManager {}
    BattleWorld {}
    Picture {
        id: turnGlow
        objectName: "battle.turnGlow"
        anchors { centerIn: parent; horizontalCenterOffset: -400; verticalCenterOffset: -70 }
        width: 1000
        height: 560
        sprite: "Fx/Glow"
        fillMode: Picture.Stretch
        visible: opacity > 0
        opacity: 0
    }

    TurnPlate {
        id: turnPlate
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 14 }
        turn: statusView.turn
    }
    TurnTimer {
        id: timer
        anchors { horizontalCenter: parent.horizontalCenter; top: turnPlate.bottom; topMargin: 8 }
    }
    IconButton {
        id: settings
        objectName: "battle.settings"
        anchors { left: parent.left; top: parent.top; margins: Theme.gap }
        sprite: "UI/Glyphs/Menu"
    }

    EnemyHand { id: enemyHand; anchors { top: parent.top; right: enemyDiscard.left; rightMargin: Theme.gapSmall } width: 390 }
    DiscardButton {
        id: enemyDiscard
        objectName: "battle.enemyDiscard"
        anchors { right: enemy.left; top: parent.top; topMargin: Theme.gap; rightMargin: -Theme.gapSmall }
    }
    PlayerPortrait {
        id: enemy
        objectName: "enemy"
        anchors { right: parent.right; top: parent.top; topMargin: 16; rightMargin: Theme.gapSmall }
        opponent: true
    }

    PlayerPortrait {
        id: player
        objectName: "player"
        anchors { left: parent.left; bottom: parent.bottom; leftMargin: Theme.gap; bottomMargin: Theme.gapSmall }
    }
    DiscardButton {
        id: myDiscard
        objectName: "battle.myDiscard"
        anchors { left: parent.left; bottom: player.top; leftMargin: Theme.gap }
    }
    EndTurnButton {
        id: endTurn
        anchors { horizontalCenter: energy.horizontalCenter; bottom: energy.top; bottomMargin: Theme.gap }
        text: statusView.endTurnText
        glowing: statusView.endTurnGlowing
        visible: !mulliganScreen.visible
    }
    EnergyMeter {
        id: energy
        anchors { right: parent.right; bottom: parent.bottom; margins: Theme.gap }
        current: statusView.energy
        cap: statusView.energyCap
    }
    AttackBar {
        id: attackBar
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 156 }
        notices: noticeView
    }
    // Between the portrait and the End Turn button, on a wide screen too.
    Hand { id: hand; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 6 } width: parent.width - 650 }

    // The tutorial's frame and banner: under the cards held up to read and the panels, over the hand.
    Item { id: tutorialFrames; anchors.fill: parent }
    // Away from the board that the card's unit appears on, and in the unit card's place, under it, while the
    // player can act.
    InfoCard {
        id: playedCard
        objectName: "playedCard"
        x: handPresenter.showsOwnCard ? parent.width - width - 30 : 30
        y: handPresenter.showsOwnCard ? 276 : 126
        width: 280
        discardTargetPoint: myDiscard
        compactPlace: unitCard
    }
    // Above the boards, so that it covers no cell.
    InfoCard {
        id: unitCard
        objectName: "unitCard"
        anchors { left: settings.right; leftMargin: Theme.gapSmall; top: parent.top; topMargin: 4 }
        width: 184
    }
    InfoCard {
        id: heldCard
        objectName: "heldCard"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: hand.top; bottomMargin: Theme.gap }
        width: 420
    }
    Notices { id: noticeView; toastRaise: attackBar.attacking ? 40 : 316 }

    Mulligan { id: mulliganScreen }
    CoinFlip { id: coin }
    DiscardPile { id: discardPile; openMyDiscardButton: myDiscard; openEnemyDiscardButton: enemyDiscard }
    BattleTutorial { highlightLayer: tutorialFrames; handAreaRect: hand; endTurnButtonRect: endTurn; manaUIRect: energy }
    BattleSettings { id: settingsPanel }
    GameResult { id: resultPanel }
    BattleLoading { id: loading }

    MatchOpening {
        id: matchOpening
        loadingPanel: loading
        loadingBar: loading.bar
        loadingStatusText: loading.status
        coinFlipEffect: coin
        mulligan: mulliganScreen
        hands: handPresenter
    }
    MatchClosing {
        id: matchClosing
        gameResultPanel: resultPanel
        notices: noticeView
        battleSettingsPanel: settingsPanel
        settingsButton: settings
    }
    HandPresenter {
        id: handPresenter
        handView: hand
        enemyHandView: enemyHand
        cardDisplayView: playedCard
        handCardPreview: heldCard
    }
    BattleStatusView {
        id: statusView
        endTurnButton: endTurn
        turnTimerView: timer
        myPortraitView: player
        enemyPortraitView: enemy
        myNameText: player.nameLabel
        enemyNameText: enemy.nameLabel
        aiDefaultPortrait: "Icons/robot-golem@Silver"
        myBoardGlowOverlay: turnGlow
        boardActiveColor: Qt.alpha(Theme.good, 0.15)
        boardInactiveColor: Qt.alpha(Theme.good, 0)
    }
    CardPlayInput { id: cardPlayInput; hands: handPresenter; notices: noticeView; unitSelectionManager: unitSelection }
    UnitSelectionManager { id: unitSelection; unitInfoCardView: unitCard }
}
