import QtQuick
import Tessivar.Lobby
import Tessivar.Ui

SettingsPanel {
    anchors.fill: parent
    visible: false
    contentPanel: dialog.panel
    backgroundButton: dialog.dim
    closeButton: dialog.closeButton
    profileSection: profile
    currentIconImage: profile.icon
    iconGridParent: icons
    logoutButton: logout
    resetButton: reset
    confirmDialog: question
    confirmMessageText: question.messageLabel
    confirmYesButton: question.confirmButton
    confirmNoButton: question.cancelButton
    statusText: status
    iconStatusText: iconStatus

    iconSlotTemplate: ProfileIconSlot {
        id: slot

        width: 120
        height: width
        button: area
        iconImage: portrait.picture

        Picture { anchors { fill: parent; margins: -36 } visible: slot.isSelected; sprite: "Fx/Glow@Gold" }
        TapArea {
            id: area
            objectName: "settings.icon"
            anchors.fill: parent
            enabled: !slot.isLocked

            Portrait { id: portrait; anchors.fill: parent; tone: slot.isSelected ? "Gold" : "Slate"; greyscale: slot.isLocked }
            Picture { anchors { fill: parent; margins: 32 } visible: slot.isLocked; sprite: "Icons/padlock@Gold" }
        }
    }

    Modal {
        id: dialog
        objectName: "settings"
        titleKey: "settings.title"
        animated: false
        panelWidth: 1700
        panelHeight: 880

        ProfileSettings { id: profile; width: 810 }
        Label { id: iconCaption; anchors { top: profile.bottom; topMargin: 32 } textKey: "settings.icon"; color: Theme.gold; bold: true }
        Label {
            id: iconStatus
            objectName: "settings.iconStatus"
            anchors { right: profile.right; verticalCenter: iconCaption.verticalCenter }
        }
        Grid { id: icons; anchors { top: iconCaption.bottom; topMargin: 20 } columns: 6; spacing: 18 }

        PreferenceSettings { id: preferences; anchors.right: parent.right; width: 720 }
        Label {
            id: status
            objectName: "settings.status"
            anchors { horizontalCenter: preferences.horizontalCenter; bottom: logout.top; bottomMargin: Theme.gap }
        }
        SecondaryButton { id: logout; objectName: "settings.logout"; anchors { left: preferences.left; bottom: parent.bottom } width: 348; textKey: "settings.logout" }
        DangerButton { id: reset; objectName: "settings.reset"; anchors { right: parent.right; bottom: parent.bottom } width: 348; textKey: "settings.reset" }
    }

    ConfirmDialog { id: question; objectName: "settings.question"; titleKey: "settings.confirm_title"; dangerous: true; visible: false }
}
