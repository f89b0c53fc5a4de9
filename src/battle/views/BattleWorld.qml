import QtQuick
import Tessivar.Ui
import Tessivar.BattleViews

// Everything of a battle that stands in its world, from the landscape to the popups, with the components
// that play actions on it. It leaves the top 190 and the bottom 370 pixels of the stage to the HUD.
BattleStage {
    id: world

    anchors.fill: parent

    Camera { id: eye; anchors.fill: parent; fieldOfView: 28 }
    CameraZoomController {
        mainCamera: eye
        cardModeY: 15.02; cardModeZ: -18.1; cardModeRotX: 42
        combatModeY: 16.45; combatModeZ: -14.9; combatModeRotX: 49
        shakeBaseStrength: 0.18
    }
    BoardSelectionManager { objectName: "board"; anchors.fill: parent }

    Arena { region: world.region }
    Board { id: localBoard }
    Board { id: enemyBoard; isEnemy: true }
    // The boards move their tiles and units into these layers.
    SortingLayer { layerName: "Board"; anchors.fill: parent }
    SpriteBatch { id: groundEffects; anchors.fill: parent }
    SortingLayer { layerName: "Units"; anchors.fill: parent }
    SpriteBatch { id: airEffects; anchors.fill: parent }
    SortingLayer { layerName: "UnitStats"; anchors.fill: parent }
    PopupLayer {
        anchors.fill: parent
        damagePopupTemplate: DamagePopup {
            id: damage
            objectName: "popup"
            popupText: damageLabel
            PopupText { id: damageLabel; popup: damage; burst: damage.isDamage }
        }
        statPopupTemplate: StatPopup {
            id: stat
            objectName: "popup"
            popupText: statLabel
            horizontalSpread: 1.7
            PopupText { id: statLabel; popup: stat; magnification: 1.25 }
        }
    }

    BoardWorldViewBinder { localView: localBoard; enemyView: enemyBoard }
    EffectPlayer { camera: eye; groundBatch: groundEffects; airBatch: airEffects }
    BattleVFXManager { id: effects; popupYOffset: 1.3 }
    ActionVisualizer { vfx: effects }
}
