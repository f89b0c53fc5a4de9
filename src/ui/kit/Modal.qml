import QtQuick
import Tessivar.Ui

// A window over a dim. It fills its parent, and its children go inside the window. It never closes itself:
// its owner sets `visible` and listens to `closeButton` and, if wanted, `dim`.
Item {
    id: modal

    default property alias content: body.data
    property real panelWidth: 1000
    property real panelHeight: 680
    property alias title: ribbon.text
    property alias titleKey: ribbon.textKey
    property bool closable: true
    // Turn this off when the owner animates `panel` itself.
    property bool animated: true

    property alias dim: dim
    property alias panel: panel
    property alias body: body
    property alias titleLabel: ribbon.label
    property alias closeButton: close

    anchors.fill: parent

    onVisibleChanged: if (visible && animated) entrance.restart()

    Dim { id: dim }

    Panel {
        id: panel
        anchors { centerIn: parent; verticalCenterOffset: ribbon.visible ? 14 : 0 }
        width: modal.panelWidth
        height: modal.panelHeight
        transform: Translate { id: rise }

        // A tap on the window is not a tap on the dim.
        MouseArea { anchors.fill: parent }

        Item {
            id: body
            anchors { fill: parent; margins: Theme.margin; topMargin: ribbon.visible ? 80 : Theme.margin }
        }
        Ribbon {
            id: ribbon
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top; verticalCenterOffset: 10 }
            width: Math.min(implicitWidth, panel.width - 160)
            visible: text !== ""
        }
        CloseButton {
            id: close
            objectName: modal.objectName ? modal.objectName + ".close" : ""
            anchors { right: parent.right; top: parent.top; margins: -20 }
            visible: modal.closable
        }
    }

    NumberAnimation {
        id: entrance
        target: rise
        property: "y"
        from: 36
        to: 0
        duration: Theme.smooth
        easing.type: Easing.OutBack
    }
}
