pragma ComponentBehavior: Bound

import QtQuick
import Tessivar.Meta
import Tessivar.Ui

FilterPanelController {
    property alias resetButton: reset

    height: Theme.touch
    elementToggleButton: byElement
    costToggleButton: byCost
    elementButtons: elements
    tribeButtons: tribes
    costButtons: costs

    ToolChip { id: byElement; objectName: "filter.elements"; width: 108; sprite: "Icons/fire-ring"; textKey: "deck.filter.element"; selected: elements.isOpen }
    ToolChip { id: byCost; objectName: "filter.costs"; x: byElement.width + 2; width: 96; sprite: "Icons/cut-diamond"; textKey: "deck.filter.cost"; selected: costs.isOpen }

    Item {
        id: tray

        readonly property real pitch: Math.min(120, (width - Theme.gapSmall) / 10)

        anchors { left: byCost.right; right: reset.left; margins: Theme.gapSmall }
        height: parent.height
        clip: true

        TraitChips { id: elements; names: ["Fire", "Water", "Nature", "Light", "Dark"]; kind: "element"; folder: "Elements"; pitch: tray.pitch }
        TraitChips {
            id: tribes
            x: 5 * pitch + Theme.gapSmall
            names: ["Human", "Machine", "Beast", "Dragon", "Demon"]
            kind: "tribe"
            folder: "Tribes"
            pitch: tray.pitch
        }
        FilterRow {
            id: costs

            Repeater {
                model: 10

                ToolChip {
                    required property int index

                    objectName: "filter.cost." + (index + 1)
                    x: 8 + index * tray.pitch
                    width: tray.pitch - 4
                    selected: costs.chosen === index

                    StatGem { anchors.centerIn: parent; width: 68; text: parent.index < 9 ? parent.index + 1 : "10+" }
                }
            }
        }
    }

    ToolChip {
        id: reset
        objectName: "filter.reset"
        anchors.right: parent.right
        width: 92
        sprite: "Icons/anticlockwise-rotation"
        textKey: "deck.filter.reset"
        selected: elements.chosen >= 0 || costs.chosen >= 0
    }
}
