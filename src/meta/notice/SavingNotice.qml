import QtQuick
import Tessivar.Meta
import Tessivar.Ui

// Above the screens, below the header's controls' reach: it lets taps through.
ChangeNotice {
    anchors.fill: parent
    noticeText: toast

    Toast {
        id: toast
        objectName: "change.notice"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - height - 3 * Theme.gap
        maximumWidth: 1400
        visible: false
    }
}
