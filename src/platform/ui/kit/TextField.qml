import QtQuick
import QtQuick.Templates as T
import Tessivar.Ui

// One line of input, with `placeholderText` or `placeholderKey` and an optional leading `sprite`.
T.TextField {
    id: control

    property string placeholderKey
    property string sprite
    property bool invalid: false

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
    font.family: Theme.fontFamily
    font.pixelSize: 30
    font.hintingPreference: Font.PreferNoHinting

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
