import QtQuick
import Tessivar.Lobby
import Tessivar.Ui

// An element as a choice, with a word on how it plays.
SceneryTile {
    property string element: "Fire"

    scenery: element
    tone: element
    figure: ({ Fire: "ifrit", Water: "sea-serpent", Nature: "holy-oak", Light: "angel-outfit", Dark: "grim-reaper" })[element]
    textKey: "element." + element.toLowerCase()
    caption: Tr.texts.get("lobby.style." + element.toLowerCase())
}
