import QtQuick
import Tessivar.Tutorial
import Tessivar.Ui

// A card's cost, and the energy of the first turns.
Sketch {
    SketchCard { id: card; at: Qt.point(420, 280); width: 310; cardId: 155 }
    Picture { x: card.x - 26; y: card.y - 26; width: 130; height: width; sprite: "Fx/Ring@Water" }
    SketchNote { at: Qt.point(150, card.y + 40); textKey: "tut.label.cost"; accent: Theme.energy }
    Panel {
        x: 650; y: 90; width: 490; height: 380
        kind: Panel.Tile

        Column {
            anchors.centerIn: parent
            spacing: 28

            Repeater {
                model: 4

                Row {
                    id: turn

                    required property int index

                    Label { width: 110; height: 56; text: Tr.texts.format("tut.label.turn", [turn.index + 1]); color: Theme.textMuted }
                    SketchEnergy { cap: turn.index + 1 }
                }
            }
        }
    }
}
