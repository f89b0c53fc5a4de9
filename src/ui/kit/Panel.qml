import QtQuick
import Tessivar.Ui

// A surface to put things on.
Item {
    id: panel

    enum Kind {
        Window,   // gold-trimmed, for dialogs and a screen's main areas; keep content 40 from its edge
        Tile,     // a raised row or cell
        Well,     // sunken, behind lists and values
        Parchment // for reading; its text is Theme.ink
    }

    property int kind: Panel.Kind.Window
    // A Tile with a gold edge.
    property bool selected: false
    property alias color: surface.color

    Picture {
        id: surface
        anchors.fill: parent
        sprite: ["UI/Window", panel.selected ? "UI/Tile@TileLit" : "UI/Tile@Tile", "UI/Well", "UI/Parchment"][panel.kind]
        corner: panel.kind === Panel.Kind.Window ? 72 : 20
    }
}
