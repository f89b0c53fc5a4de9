pragma ComponentBehavior: Bound

import QtQuick
import Tessivar.Ui

// The energy that is left of a turn's.
Row {
    id: energy

    property int cap: 1
    property int remaining: cap

    spacing: 6

    Label { width: 100; height: 56; text: energy.remaining + " / " + energy.cap; size: Theme.fontLarge; bold: true; outlined: true; color: Theme.energy }
    Repeater {
        model: energy.cap

        Picture {
            required property int index

            width: 56
            height: width
            sprite: index < energy.remaining ? "Stats/Energy" : "Stats/EnergySpent"
        }
    }
}
