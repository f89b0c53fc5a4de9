import QtQuick
import Tessivar.Lobby
import Tessivar.Ui

TosPanel {
    anchors.fill: parent
    visible: false
    tosToggle: terms
    privacyToggle: privacy
    allToggle: all
    confirmButton: confirm
    scrollContentText: document
    scrollRect: pane

    Modal {
        objectName: "tos"
        titleKey: "tos.title"
        closable: false
        panelWidth: 1640
        panelHeight: 900

        Panel {
            kind: Panel.Parchment
            anchors { fill: parent; rightMargin: choices.width + Theme.margin }

            ScrollPane {
                id: pane
                anchors { fill: parent; margins: 32 }

                RichLabel { id: document; objectName: "tos.text"; width: pane.rowWidth; size: 24; color: Theme.ink; lineHeight: 1.25; wrapMode: Text.Wrap }
            }
        }
        Column {
            id: choices
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            width: 520
            spacing: Theme.gapSmall

            Toggle { id: all; objectName: "tos.all"; width: parent.width; textKey: "tos.agree_all"; label.bold: true }
            Divider { width: parent.width }
            Toggle { id: terms; objectName: "tos.terms"; width: parent.width; textKey: "tos.agree_terms" }
            Toggle { id: privacy; objectName: "tos.privacy"; width: parent.width; textKey: "tos.agree_privacy" }
            Item { width: 1; height: Theme.gap }
            PrimaryButton { id: confirm; objectName: "tos.confirm"; width: parent.width; textKey: "kit.confirm" }
        }
    }
}
