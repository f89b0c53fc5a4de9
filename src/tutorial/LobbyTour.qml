import QtQuick
import Tessivar.Tutorial

// The lobby's tour with its overlay. It fills its parent.
LobbyTutorialManager {
    anchors.fill: parent
    overlayUI: overlay

    TutorialOverlay { id: overlay }
}
