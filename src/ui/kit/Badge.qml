import QtQuick
import Tessivar.Ui

// A count or a short tag, such as "3" or "NEW"; a plain dot without a text.
Box {
    property alias text: label.text
    property alias textKey: label.textKey
    property alias label: label

    implicitWidth: text ? Math.max(implicitHeight, label.implicitWidth + 22) : implicitHeight
    implicitHeight: text ? label.size + 18 : 26
    color: Theme.health
    borderColor: Theme.goldBright
    shading: 0.5

    Label {
        id: label
        anchors.centerIn: parent
        size: Theme.fontSmall
        bold: true
        edge: Text.Raised
    }
}
