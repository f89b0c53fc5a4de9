pragma ComponentBehavior: Bound

import QtQuick
import Tessivar.Tutorial
import Tessivar.Ui

// Whose board is whose.
Sketch {
    SketchField {
        id: field

        Repeater {
            model: 24

            SketchTile {
                required property int index

                parent: field
                row: index / 8
                column: index % 8
                color: column < 4 ? Theme.ally : Theme.enemy
                opacity: 0.7
            }
        }
    }
    SketchNote { at: Qt.point(370, 90); textKey: "tut.label.your_board"; accent: Theme.ally }
    SketchNote { at: Qt.point(830, 90); textKey: "tut.label.enemy_board"; accent: Theme.enemy }
}
