import QtQuick
import Tessivar.Meta
import Tessivar.Ui

DeckManagerController {
    // The deck builder is open.
    readonly property bool building: workshop.visible

    anchors.fill: parent
    visible: false
    browserController: browser
    builderTemplate: DeckBuilder {}
    builderContainer: workshop
    unsavedChangesDialog: dialog
    dialogSaveButton: save
    dialogDiscardButton: discard
    dialogCancelButton: cancel

    DeckBrowser { id: browser }
    Item { id: workshop; anchors.fill: parent }

    Modal {
        id: dialog
        objectName: "unsaved"
        visible: false
        titleKey: "deck.unsaved.title"
        panelHeight: 400
        closable: false

        Label {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; bottom: answers.top }
            textKey: "deck.unsaved.message"
            size: 32
        }
        Row {
            id: answers
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            spacing: Theme.gap

            SecondaryButton { id: cancel; objectName: "unsaved.cancel"; width: 270; textKey: "common.cancel" }
            DangerButton { id: discard; objectName: "unsaved.discard"; width: 270; textKey: "deck.unsaved.discard" }
            PrimaryButton { id: save; objectName: "unsaved.save"; width: 270; textKey: "deck.btn.save" }
        }
    }
}
