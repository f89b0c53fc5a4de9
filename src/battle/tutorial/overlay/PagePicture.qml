import QtQuick
import Tessivar.Ui

// The picture of a page: "Tutorial/<name>" is a composition from tutorial/pictures/, any other path a sprite.
Item {
    id: frame

    property string sprite
    readonly property bool composed: sprite.startsWith("Tutorial/")

    width: 1200
    height: 540

    Loader { anchors.fill: parent; clip: true; source: frame.composed ? "../" + frame.sprite + ".qml" : "" }
    Picture { anchors.fill: parent; sprite: frame.composed ? "" : frame.sprite }
    // A button in a picture is not to be pressed.
    MouseArea { anchors.fill: parent }
    Box { anchors { fill: parent; margins: -3 } radius: 6; color: "transparent"; borderColor: Theme.goldDeep; borderWidth: 4 }
}
