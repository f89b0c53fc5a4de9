pragma ComponentBehavior: Bound

import QtQuick
import Tessivar.Ui

// One choice out of a list of texts. While the list is open, the option at index N is named "<objectName>.N".
TapArea {
    id: control

    property var model: []
    property int currentIndex: 0
    property bool expanded: false
    readonly property int count: model.length
    readonly property string currentText: model[currentIndex] ?? ""

    signal activated(int index)

    function choose(index: int) {
        currentIndex = index
        expanded = false
        activated(index)
    }

    implicitWidth: 380
    implicitHeight: Theme.touch
    leftPadding: Theme.gap
    rightPadding: 72
    pressedScale: 1
    text: currentText
    opacity: enabled ? 1 : 0.5

    onClicked: expanded = true
    onVisibleChanged: expanded = false

    background: Panel { kind: Panel.Tile; selected: control.expanded }
    contentItem: Label { text: control.text; size: 30; elide: Text.ElideRight }
    indicator: Picture {
        x: control.width - width - 22
        y: (control.height - height) / 2
        width: 36
        height: width
        sprite: control.expanded ? "UI/Glyphs/Up" : "UI/Glyphs/Down"
        color: Theme.gold
    }

    // The list lies over the whole window, so that no clipping ancestor cuts it off. It is made only while open.
    Item {
        parent: control.expanded ? control.Window.contentItem : control as Item
        anchors.fill: parent
        z: 1000

        Repeater {
            model: control.expanded ? 1 : 0

            MouseArea {
                anchors.fill: parent
                onClicked: control.expanded = false
                onWheel: wheel => wheel.accepted = true

                Box {
                    readonly property rect origin: control.mapToItem(null, 0, 0, control.width, control.height)
                    readonly property bool fitsBelow: origin.bottom + height * scale <= parent.height

                    x: origin.x
                    y: fitsBelow ? origin.bottom : Math.max(0, origin.y - height * scale)
                    width: control.width
                    height: Math.min(control.count, 5.5) * Theme.touch + 16
                    transformOrigin: Item.TopLeft
                    scale: origin.width / control.width
                    radius: Theme.radius
                    color: Theme.well
                    borderColor: Theme.gold

                    ScrollList {
                        id: options
                        anchors { fill: parent; margins: 8 }
                        spacing: 0
                        model: control.model

                        delegate: TileButton {
                            id: option

                            required property int index
                            required property string modelData

                            objectName: control.objectName ? control.objectName + "." + index : ""
                            width: options.rowWidth
                            height: Theme.touch
                            horizontalPadding: 16
                            text: modelData
                            selected: index === control.currentIndex
                            contentItem: Label { text: option.text; size: 30; elide: Text.ElideRight }
                            onClicked: control.choose(index)
                        }
                    }
                }
            }
        }
    }
}
