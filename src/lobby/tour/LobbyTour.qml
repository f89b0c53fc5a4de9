import QtQuick
import Tessivar.Lobby
import Tessivar.Tutorial

// The lobby's tour with its overlay. It fills its parent.
LobbyTutorialManager {
    id: tour

    anchors.fill: parent
    overlayUI: overlay

    // Between two messages, a second tap would open whatever lies under the button.
    MouseArea { anchors.fill: parent; visible: tour.touring }
    TutorialOverlay { id: overlay }
}
