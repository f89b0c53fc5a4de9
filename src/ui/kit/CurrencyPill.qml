import QtQuick
import Tessivar.Ui

// An amount beside its symbol.
Item {
    property alias sprite: symbol.sprite
    property alias text: label.text
    property alias label: label

    implicitWidth: Math.max(180, label.implicitWidth + 104)
    implicitHeight: 68

    Box {
        anchors { fill: parent; leftMargin: 16; topMargin: 7; bottomMargin: 7 }
        color: Qt.alpha(Theme.well, 0.85)
        borderColor: Theme.goldDeep
    }
    Picture {
        id: symbol
        width: parent.height
        height: width
        sprite: "Rewards/Gold"
    }
    Label {
        id: label
        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        bold: true
    }
}
