import QtQuick
import Tessivar.Ui

// A count or a short tag, such as "3" or "NEW"; a plain dot without a text.
Rectangle {
    id: badge

    property alias text: label.text
    property alias textKey: label.textKey
    property alias label: label

    implicitWidth: text ? Math.max(implicitHeight, label.implicitWidth + 22) : implicitHeight
    implicitHeight: text ? label.size + 18 : 26
    radius: height / 2
    color: Theme.health
    border { width: 2; color: Theme.goldBright }
    gradient: Gradient {
        GradientStop { position: 0; color: badge.color }
        GradientStop { position: 1; color: Qt.darker(badge.color, 1.6) }
    }

    Label {
        id: label
        anchors.centerIn: parent
        size: Theme.fontSmall
        bold: true
        style: Text.Raised
    }
}
