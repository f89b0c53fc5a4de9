import QtQuick
import Tessivar.Lobby
import Tessivar.Ui

NicknameSetupPanel {
    anchors.fill: parent
    visible: false
    nicknameInput: field
    confirmButton: confirm
    randomButton: random
    validationText: verdict
    countText: count

    Modal {
        objectName: "nickname"
        titleKey: "nick.title"
        closable: false
        panelHeight: 540

        Label {
            id: rule
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.gapSmall }
            textKey: "nick.rule"
            color: Theme.textMuted
        }
        TextField {
            id: field
            objectName: "nickname.input"
            anchors { left: parent.left; right: random.left; rightMargin: Theme.gap; top: rule.bottom; topMargin: 36 }
            rightPadding: 130
            placeholderKey: "nick.placeholder"
            font.pixelSize: Theme.fontLarge
            onAccepted: if (confirm.enabled) confirm.clicked()

            Label {
                id: count
                objectName: "nickname.count"
                anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
                size: 24
                color: Theme.textMuted
            }
        }
        SecondaryButton {
            id: random
            objectName: "nickname.random"
            anchors { right: parent.right; verticalCenter: field.verticalCenter }
            width: 260
            sprite: "Icons/rolling-dices@Gold"
            textKey: "nick.random_btn"
        }
        Label {
            id: verdict
            objectName: "nickname.verdict"
            anchors { left: parent.left; right: parent.right; top: field.bottom; bottom: confirm.top }
            bold: true
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
        PrimaryButton {
            id: confirm
            objectName: "nickname.confirm"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            width: 420
            textKey: "nick.confirm_btn"
        }
    }
}
