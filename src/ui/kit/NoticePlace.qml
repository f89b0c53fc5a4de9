pragma Singleton
import QtQuick

// Where a notice shown over every screen may stand: the screen shown last offers an item whose area covers
// nothing a player reads or taps on it. With none offered the notice keeps its own place. The notices that
// show at once are kept in the order they came, so that they can share the room without covering each other.
QtObject {
    property var offered: []
    readonly property Item item: offered.length ? offered[offered.length - 1] : null
    property var standing: []

    // A notice's text changed its width: the others beside it take their places again.
    signal rearranged()

    function offer(place: Item) {
        withdraw(place);
        offered = offered.concat([place]);
    }
    function withdraw(place: Item) {
        if (offered.includes(place)) offered = offered.filter(other => other !== place);
    }
    function stand(notice: Item) {
        if (!standing.includes(notice)) standing = standing.concat([notice]);
    }
    function leave(notice: Item) {
        if (standing.includes(notice)) standing = standing.filter(other => other !== notice);
    }
}
