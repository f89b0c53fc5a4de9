import QtQuick
import Tessivar.Meta
import Tessivar.Ui

// Its parts are named "<objectName>.input", ".paste", ".error", ".confirm" and ".cancel".
TextPrompt {
    id: prompt

    property alias titleKey: dialog.titleKey
    property alias placeholderKey: field.placeholderKey
    property alias noticeKey: notice.textKey
    property bool canPaste: false

    anchors.fill: parent
    visible: false
    inputField: field
    errorText: error
    pasteButton: paste
    confirmButton: accept
    cancelButton: cancel

    onVisibleChanged: if (!visible) field.focus = false

    Modal {
        id: dialog
        panelHeight: 430
        closable: false

        TextField {
            id: field
            objectName: prompt.objectName + ".input"
            y: Theme.gapSmall
            width: parent.width - (prompt.canPaste ? paste.width + Theme.gapSmall : 0)
            invalid: error.text !== ""
            onAccepted: prompt.confirm()
            onActiveFocusChanged: if (activeFocus) selectAll()
        }
        SecondaryButton {
            id: paste
            objectName: prompt.objectName + ".paste"
            anchors { right: parent.right; top: field.top }
            visible: prompt.canPaste
            textKey: "deck.btn.paste"
        }
        Label {
            id: notice
            anchors { horizontalCenter: parent.horizontalCenter; top: field.bottom; bottom: answers.top }
            color: Theme.textMuted
        }
        Label { id: error; objectName: prompt.objectName + ".error"; anchors.centerIn: notice; visible: text !== ""; color: Theme.bad }
        Row {
            id: answers
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            spacing: Theme.gap

            SecondaryButton { id: cancel; objectName: prompt.objectName + ".cancel"; width: 320; textKey: "common.cancel" }
            PrimaryButton { id: accept; objectName: prompt.objectName + ".confirm"; width: 320; textKey: "common.confirm" }
        }
    }
}
