import QtQuick
import Tessivar.Tutorial

// The tutorial battle's guide with its overlay. It fills its parent; give it the areas of the HUD.
TutorialManager {
    property alias highlightLayer: overlay.highlightLayer
    property alias handAreaRect: overlay.handAreaRect
    property alias endTurnButtonRect: overlay.endTurnButtonRect
    property alias manaUIRect: overlay.manaUIRect

    anchors.fill: parent
    overlayUI: overlay

    // Where the camera shows the two boards.
    Item { id: myBoard; x: parent.width / 2 - 840; y: parent.height / 2 - 290; width: 820; height: 490 }
    Item { id: enemyBoard; x: parent.width / 2 + 20; y: myBoard.y; width: myBoard.width; height: myBoard.height }

    TutorialOverlay { id: overlay; myBoardRect: myBoard; enemyBoardRect: enemyBoard }
}
