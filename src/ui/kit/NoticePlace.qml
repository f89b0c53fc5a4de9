pragma Singleton
import QtQuick

// Where a notice shown over every screen may stand: the screen shown last offers an item whose area covers
// nothing a player reads or taps on it. With none offered the notice keeps its own place.
QtObject {
    property var offered: []
    readonly property Item item: offered.length ? offered[offered.length - 1] : null

    function offer(place: Item) {
        withdraw(place);
        offered = offered.concat([place]);
    }
    function withdraw(place: Item) {
        if (offered.includes(place)) offered = offered.filter(other => other !== place);
    }
}
