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
    // The part of the parent that this message stands in the middle of; without a room, at the top of.
    property rect slot
    property bool inRoom: true

    x: slot.x + (slot.width - width) / 2
    y: inRoom ? slot.y + (slot.height - height) / 2 : slot.y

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
        inRoom = room !== null;
        if (!room) {
            const top = together.slice(0, order).reduce((below, other) => below + other.height + Theme.gapSmall,
                                                        Theme.headerHeight + Theme.gap);
            maximumHeight = Infinity;
            maximumWidth = Math.min(1400, parent.width);
            slot = Qt.rect(0, top, parent.width, 0);
            return;
        }
        const area = room.mapToItem(parent, 0, 0, room.width, room.height);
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
        const from = widths.slice(0, order).reduce((sum, each) => sum + each + Theme.gap, area.x + (area.width - row) / 2);
        maximumHeight = area.height;
        maximumWidth = widths[order];
        slot = Qt.rect(from, area.y, widths[order], area.height);
    }

    onShowingChanged: showing ? NoticePlace.stand(toast) : NoticePlace.leave(toast)
    onNaturalWidthChanged: if (showing) NoticePlace.rearranged()
    Component.onDestruction: NoticePlace.leave(toast)
    onPlaceChanged: stand()
    onVisibleChanged: stand()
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
