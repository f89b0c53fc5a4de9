import QtQuick
import Tessivar.Meta
import Tessivar.Ui

// Above the screens, where the screen shown offers it room. It lets taps through.
ChangeNotice {
    anchors.fill: parent
    noticeText: toast

    PlacedToast {
        id: toast
        objectName: "change.notice"
        visible: false
    }
}
