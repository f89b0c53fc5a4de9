import QtQuick
import Tessivar.Ui

// A title on a pointed banner.
Picture {
    property alias text: label.text
    property alias textKey: label.textKey
    property alias label: label
    property string tone: "Royal"

    implicitWidth: Math.max(380, label.implicitWidth + 160)
    implicitHeight: 88
    sprite: "UI/Ribbon@" + tone
    corner: 44

    Heading {
        id: label
        anchors { fill: parent; leftMargin: 52; rightMargin: 52; bottomMargin: 4 }
        size: 42
        horizontalAlignment: Text.AlignHCenter
        fontSizeMode: Text.HorizontalFit
        elide: Text.ElideRight
    }
}
