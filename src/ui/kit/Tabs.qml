pragma ComponentBehavior: Bound

import QtQuick
import Tessivar.Ui

// A row of equal tabs; the one at index N is named "<objectName>.N".
Item {
    id: tabs

    // Text keys; anything that is not a key is shown as it stands.
    property var model: []
    property int currentIndex: 0

    signal activated(int index)

    implicitWidth: 240 * buttons.count
    implicitHeight: Theme.touch

    Repeater {
        id: buttons
        model: tabs.model

        TabButton {
            required property int index
            required property string modelData

            objectName: tabs.objectName ? tabs.objectName + "." + index : ""
            x: index * width
            width: tabs.width / buttons.count
            height: tabs.height
            text: /^\w+(\.\w+)+$/.test(modelData) ? Tr.texts.get(modelData) : modelData
            checked: index === tabs.currentIndex
            onClicked: {
                tabs.currentIndex = index
                tabs.activated(index)
            }
        }
    }
}
