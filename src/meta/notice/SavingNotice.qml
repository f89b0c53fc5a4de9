import QtQuick
import Tessivar.Meta
import Tessivar.Ui

// Above the screens, under the header, where no screen keeps a control: it lets taps through.
ChangeNotice {
    anchors.fill: parent
    noticeText: toast

    Toast {
        id: toast
        objectName: "change.notice"
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.headerHeight + Theme.gap
        maximumWidth: 1400
        visible: false
    }
}
