import QtQuick
import Tessivar.BattleViews
import Tessivar.Ui

// The battle's settings, over the whole screen.
BattleSettingsPanel {
    anchors.fill: parent
    visible: false
    contentPanel: modal.panel
    backgroundButton: modal.dim
    closeButton: modal.closeButton
    bgmSlider: music.slider
    bgmValueText: music.percent
    bgmMuteToggle: music.toggle
    sfxSlider: effects.slider
    sfxValueText: effects.percent
    sfxMuteToggle: effects.toggle
    surrenderButton: surrender
    campaignForfeitButton: forfeit
    leaveButton: leave
    confirmDialog: question
    confirmMessageText: question.messageLabel
    confirmYesButton: question.confirmButton
    confirmNoButton: question.cancelButton

    component SoundRow: Panel {
        id: row

        property alias textKey: name.textKey
        property alias slider: slider
        property alias percent: percent
        property alias toggle: toggle

        width: parent.width
        height: 112
        kind: Panel.Tile

        Label { id: name; x: 32; width: 220; height: parent.height; bold: true; fontSizeMode: Text.HorizontalFit }
        Slider {
            id: slider
            objectName: row.objectName + ".volume"
            anchors { left: name.right; right: percent.left; verticalCenter: parent.verticalCenter }
        }
        Label {
            id: percent
            objectName: row.objectName + ".percent"
            anchors { right: toggle.left; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
            width: 90
            horizontalAlignment: Text.AlignRight
        }
        Toggle {
            id: toggle
            objectName: row.objectName + ".on"
            anchors { right: parent.right; rightMargin: 32; verticalCenter: parent.verticalCenter }
        }
    }
    component ExitButton: DangerButton {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 440
        sprite: "Icons/flying-flag"
    }

    Modal {
        id: modal
        objectName: "battleSettings"
        titleKey: "battle.settings.title"
        panelHeight: 540
        animated: false

        Column {
            width: parent.width
            spacing: Theme.gapSmall

            SoundRow { id: music; objectName: "battleSettings.music"; textKey: "settings.sound.bgm" }
            SoundRow { id: effects; objectName: "battleSettings.effects"; textKey: "settings.sound.sfx" }
            Item { width: 1; height: 10 }
            Divider { anchors.horizontalCenter: parent.horizontalCenter }
        }
        ExitButton { id: surrender; objectName: "battleSettings.surrender"; textKey: "battle.settings.surrender" }
        ExitButton { id: forfeit; objectName: "battleSettings.forfeit"; textKey: "battle.settings.campaign_forfeit" }
        ExitButton { id: leave; objectName: "battleSettings.leave"; textKey: "battle.settings.leave" }
    }
    ConfirmDialog { id: question; objectName: "battleSettings.exit"; dangerous: true }
}
