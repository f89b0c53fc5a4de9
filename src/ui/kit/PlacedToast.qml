import QtQuick
import Tessivar.Ui

// A passing message over every screen. It stands in `place`, by default where the screen shown offers room
// (`NoticePlace`); on a screen that offers none, under the header, where the lobby keeps no control. The
// place is read as the message appears or the place changes, so the screens under it need not move. Messages
// shown at once in the same place stand in a row in the order they came, each as wide as its text where the
// room allows; a room with a spare sends the later ones there, and without a room they stand one below the
// other.
Toast {
    id: toast

    property Item place: NoticePlace.item
    readonly property bool showing: visible && opacity > 0

    function stand() {
        if (!visible || !parent) return;
        let together = NoticePlace.standing.filter(other => other.place === place);
        if (!together.includes(toast)) together = [toast];
        let order = together.indexOf(toast);
        let room = place;
        const spare = (place as NoticeRoom)?.spare;
        if (spare && order > 0) {
            room = spare;
            together = together.slice(1);
            order -= 1;
        } else if (spare) {
            together = [toast];
        }
        const area = room ? room.mapToItem(parent, 0, 0, room.width, room.height)
                          : Qt.rect(0, Theme.headerHeight + Theme.gap, parent.width, 0);
        if (!room) {
            maximumWidth = Math.min(1400, area.width);
            x = area.x + (area.width - width) / 2;
            y = together.slice(0, order).reduce((below, other) => below + other.height + Theme.gapSmall, area.y);
            return;
        }
        // The narrower messages keep their own widths, and the wider share what is left.
        const wanted = together.map(other => Math.min(1400, other.naturalWidth));
        const widths = wanted.slice();
        let left = area.width - Theme.gap * (wanted.length - 1);
        const narrowestFirst = wanted.map((_, index) => index).sort((a, b) => wanted[a] - wanted[b]);
        narrowestFirst.forEach((index, done) => {
            widths[index] = Math.min(wanted[index], left / (wanted.length - done));
            left -= widths[index];
        });
        const row = widths.reduce((sum, each) => sum + each, Theme.gap * (widths.length - 1));
        maximumWidth = widths[order];
        x = widths.slice(0, order).reduce((from, each) => from + each + Theme.gap, area.x + (area.width - row) / 2);
        y = area.y + (area.height - height) / 2;
    }

    onShowingChanged: showing ? NoticePlace.stand(toast) : NoticePlace.leave(toast)
    onNaturalWidthChanged: if (showing) NoticePlace.rearranged()
    Component.onDestruction: NoticePlace.leave(toast)
    onPlaceChanged: stand()
    onVisibleChanged: stand()
    onHeightChanged: stand()
    onWidthChanged: stand()
    Connections {
        target: NoticePlace
        function onStandingChanged() { toast.stand(); }
        function onRearranged() { toast.stand(); }
    }
    Connections {
        target: toast.parent
        function onWidthChanged() { toast.stand(); }
        function onHeightChanged() { toast.stand(); }
    }
}
