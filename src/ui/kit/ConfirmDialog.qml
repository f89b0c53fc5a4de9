import QtQuick
import Tessivar.Ui

// A question with two answers, named "<objectName>.confirm" and "<objectName>.cancel".
Modal {
    id: dialog

    property alias message: message.text
    property alias messageKey: message.textKey
    property alias confirmKey: confirm.textKey
    property alias cancelKey: cancel.textKey
    // The confirming answer cannot be undone.
    property bool dangerous: false

    property alias messageLabel: message
    property alias confirmButton: confirm
    property alias cancelButton: cancel

    panelWidth: 900
    panelHeight: Math.max(420, message.implicitHeight + 300)
    closable: false

    Label {
        id: message
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: answers.top; bottomMargin: Theme.gap }
        size: 32
        lineHeight: 1.2
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
    }
    Row {
        id: answers
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        spacing: Theme.gap

        SecondaryButton {
            id: cancel
            objectName: dialog.objectName ? dialog.objectName + ".cancel" : ""
            width: 320
            textKey: "kit.cancel"
        }
        Button {
            id: confirm
            objectName: dialog.objectName ? dialog.objectName + ".confirm" : ""
            width: 320
            textKey: "kit.confirm"
            tone: dialog.dangerous ? "Crimson" : "Gold"
            textColor: dialog.dangerous ? Theme.text : Theme.ink
        }
    }
}
