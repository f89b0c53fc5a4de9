import QtQuick
import Tessivar.Meta
import Tessivar.Ui

// Above the screens. It stands where the screen shown offers it room; on a screen that offers none, under
// the header, where the lobby keeps no control. It lets taps through.
ChangeNotice {
    id: notice

    readonly property Item place: NoticePlace.item

    // A place is read as the notice appears: the screens under it do not move while it is shown.
    function stand() {
        if (!toast.visible) return;
        const area = notice.place ? notice.place.mapToItem(notice, 0, 0, notice.place.width, notice.place.height)
                                  : Qt.rect(0, Theme.headerHeight + Theme.gap, notice.width, 0);
        toast.maximumWidth = Math.min(1400, area.width);
        toast.x = area.x + (area.width - toast.width) / 2;
        toast.y = notice.place ? area.y + (area.height - toast.height) / 2 : area.y;
    }

    anchors.fill: parent
    noticeText: toast
    onPlaceChanged: stand()
    onWidthChanged: stand()

    Toast {
        id: toast
        objectName: "change.notice"
        visible: false
        onVisibleChanged: notice.stand()
        onHeightChanged: notice.stand()
        onWidthChanged: notice.stand()
    }
}
