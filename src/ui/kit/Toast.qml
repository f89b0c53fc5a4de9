import QtQuick
import Tessivar.Ui

// The look of a passing message; its owner shows and hides it. It lets taps through.
Box {
    id: box

    property alias text: label.text
    property alias textKey: label.textKey
    property alias label: label
    property real maximumWidth: 1300
    // Where the room is lower than the wrapped text, the text steps down, at most to the smallest size.
    property real maximumHeight: Infinity
    // The width that the text would take on one line.
    readonly property real naturalWidth: unwrapped.implicitWidth + 2 * Theme.margin

    implicitWidth: Math.min(maximumWidth, naturalWidth)
    implicitHeight: Math.max(76, label.contentHeight + 36)
    radius: 38
    color: Qt.alpha(Theme.well, 0.94)
    borderColor: Theme.gold

    // The text at a size, wrapped as the label wraps it.
    component Measure: Text {
        visible: false
        wrapMode: Text.Wrap
        font.family: Tr.startFamily()
        font.weight: Font.Bold
        font.hintingPreference: Font.PreferNoHinting
    }
    Measure { id: unwrapped; text: label.text; textFormat: label.textFormat; wrapMode: Text.NoWrap; font.pixelSize: 30 }
    Measure { id: full; width: label.width; text: label.text; textFormat: label.textFormat; font.pixelSize: 30 }
    Measure { id: stepped; width: label.width; text: label.text; textFormat: label.textFormat; font.pixelSize: 26 }

    Halo { color: Theme.shadow }
    Label {
        id: label
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin + 2
        size: full.contentHeight + 36 <= box.maximumHeight ? 30
            : stepped.contentHeight + 36 <= box.maximumHeight ? 26 : Theme.fontSmall
        bold: true
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
    }
}
