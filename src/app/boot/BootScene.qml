import QtQuick
import Tessivar.App
import Tessivar.Ui

// The texts are not loaded yet when this scene is made, so the component sets them.
BootScreen {
    notice: dialog
    noticeTitle: dialog.titleLabel
    noticeText: message
    storeButton: store
    quitButton: quit

    Rectangle { anchors.fill: parent; color: Theme.night }
    Picture { anchors.centerIn: parent; width: 280; height: width; sprite: "UI/Emblem" }
    Spinner {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 160 }
        visible: !dialog.visible
    }
    NightBackdrop { visible: dialog.visible }

    Modal {
        id: dialog
        objectName: "boot.notice"
        visible: false
        closable: false
        panelHeight: 520

        Label {
            id: message
            objectName: "boot.message"
            anchors { fill: parent; bottomMargin: Theme.touch + Theme.gap }
            size: Theme.fontLarge
            wrapMode: Text.Wrap
            fontSizeMode: Text.Fit
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
        }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            spacing: Theme.gap

            SecondaryButton { id: quit; objectName: "boot.quit"; width: 320 }
            PrimaryButton { id: store; objectName: "boot.store"; width: 320 }
        }
    }
}
