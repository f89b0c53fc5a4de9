pragma ComponentBehavior: Bound

import QtQuick
import Tessivar.Tutorial

// A field whose far row is open to the enemy base, while an enemy guards the middle one.
SketchField {
    id: field

    property alias attacker: attacker

    zoom: 0.78
    centre: Qt.point(330, 320)

    Repeater {
        model: 4

        SketchTile { required property int index; parent: field; row: 0; column: 4 + index; arrow: true }
    }
    SketchUnit { id: attacker; row: 0; column: 3; unitType: 155; selected: true }
    SketchUnit { row: 1; column: 3; unitType: 153 }
    SketchUnit { row: 1; column: 5; unitType: 142 }
}
