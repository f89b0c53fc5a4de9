pragma ComponentBehavior: Bound

import QtQuick
import Tessivar.Ui

// A bar for each cost, the tallest at full height.
Row {
    id: curve

    property var counts: []
    property real maxBarHeight: 60
    readonly property int buckets: 8
    readonly property int tallest: Math.max(1, ...counts)

    height: maxBarHeight + 28

    Repeater {
        model: curve.buckets

        Item {
            id: bucket

            required property int index
            readonly property int copies: curve.counts[index] ?? 0

            width: curve.width / curve.buckets
            height: curve.height

            Rectangle {
                x: 3
                width: parent.width - 6
                height: curve.maxBarHeight
                color: Qt.alpha(Theme.well, 0.7)

                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: parent.height * bucket.copies / curve.tallest
                    gradient: Gradient {
                        GradientStop { position: 0; color: Theme.energy }
                        GradientStop { position: 1; color: Qt.darker(Theme.energy, 2) }
                    }
                }
                Label {
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                    text: bucket.copies || ""
                    size: Theme.fontSmall
                    bold: true
                    outlined: true
                }
            }
            Label {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                text: bucket.index + (bucket.index === curve.buckets - 1 ? "+" : "")
                size: Theme.fontSmall
                color: Theme.textMuted
            }
        }
    }
}
