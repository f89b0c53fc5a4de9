import QtQuick
import Tessivar.Meta
import Tessivar.Ui

StatusLine {
    id: line

    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.gap }
    property alias maximumWidth: toast.maximumWidth

    statusText: toast

    Toast {
        id: toast
        objectName: line.objectName + ".text"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        visible: false
    }
}
