import QtQuick
import QtQuick.Templates as T
import Tessivar.Ui

// One line of input, with `placeholderText` or `placeholderKey` and an optional leading `sprite`.
T.TextField {
    id: control

    property string placeholderKey
    property string sprite
    property bool invalid: false
    // The player changed what the field shows: its text, or the syllable that an input method is still
    // composing, which is not part of `text` until it is committed.
    signal shownTextEdited()

    implicitWidth: 480
    implicitHeight: Theme.touch
    leftPadding: sprite ? 76 : Theme.gap
    rightPadding: Theme.gap
    verticalAlignment: TextInput.AlignVCenter
    placeholderText: placeholderKey ? Tr.texts.get(placeholderKey) : ""
    color: enabled ? Theme.text : Theme.textDisabled
    selectionColor: Theme.gold
    selectedTextColor: Theme.ink
    selectByMouse: true
    hoverEnabled: false
    font.family: Tr.startFamily()
    font.pixelSize: 30
    font.hintingPreference: Font.PreferNoHinting

    onTextEdited: shownTextEdited()
    onPreeditTextChanged: shownTextEdited()
    // A hidden field keeps no focus, or it would take the keys typed after it; giving it up commits what is
    // being composed here, before the next field takes the focus.
    onVisibleChanged: if (!visible && activeFocus) focus = false

    background: Box {
        radius: Theme.radius
        color: Theme.well
        borderColor: control.invalid ? Theme.bad : control.activeFocus ? Theme.gold : Theme.line

        Picture {
            x: 22
            anchors.verticalCenter: parent.verticalCenter
            width: 40
            height: width
            sprite: control.sprite
            color: Theme.textMuted
        }
        Label {
            anchors { fill: parent; leftMargin: control.leftPadding; rightMargin: control.rightPadding }
            visible: !control.length && !control.preeditText
            text: control.placeholderText
            size: control.font.pixelSize
            color: Theme.textDisabled
            horizontalAlignment: control.horizontalAlignment
            elide: Text.ElideRight
        }
    }
}
