import QtQuick
import Tessivar.Meta
import Tessivar.Ui

StatusLine {
    id: line

    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.gap }
    statusText: toast

    Toast {
        id: toast
        objectName: line.objectName + ".text"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        visible: false
    }
}
