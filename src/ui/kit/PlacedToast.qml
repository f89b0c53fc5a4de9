import QtQuick
import Tessivar.Ui

// A passing message over every screen. It stands in `place`, by default where the screen shown offers room
// (`NoticePlace`); on a screen that offers none, under the header, where the lobby keeps no control. The
// place is read as the message appears or the place changes, so the screens under it need not move.
Toast {
    id: toast

    property Item place: NoticePlace.item

    function stand() {
        if (!visible || !parent) return;
        const area = place ? place.mapToItem(parent, 0, 0, place.width, place.height)
                           : Qt.rect(0, Theme.headerHeight + Theme.gap, parent.width, 0);
        maximumWidth = Math.min(1400, area.width);
        x = area.x + (area.width - width) / 2;
        y = place ? area.y + (area.height - height) / 2 : area.y;
    }

    onPlaceChanged: stand()
    onVisibleChanged: stand()
    onHeightChanged: stand()
    onWidthChanged: stand()
    Connections {
        target: toast.parent
        function onWidthChanged() { toast.stand(); }
        function onHeightChanged() { toast.stand(); }
    }
}
