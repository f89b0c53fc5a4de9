import QtQuick
import Tessivar.Ui

// The look of a passing message; its owner shows and hides it. It lets taps through.
Box {
    property alias text: label.text
    property alias textKey: label.textKey
    property alias label: label
    property real maximumWidth: 1300
    // The width that the text would take on one line.
    readonly property real naturalWidth: unwrapped.implicitWidth + 2 * Theme.margin

    implicitWidth: Math.min(maximumWidth, naturalWidth)
    implicitHeight: Math.max(76, label.contentHeight + 36)
    radius: 38
    color: Qt.alpha(Theme.well, 0.94)
    borderColor: Theme.gold

    Text { id: unwrapped; visible: false; text: label.text; textFormat: label.textFormat; font: label.font }
    Halo { color: Theme.shadow }
    Label {
        id: label
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin + 2
        size: 30
        bold: true
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
    }
}
