pragma ComponentBehavior: Bound

import QtQuick
import Tessivar.Meta

// A filter's row of elements or tribes, named "filter.<kind>.<name in lower case>".
FilterRow {
    id: row

    property var names: []
    property string kind
    property string folder
    property real pitch

    Repeater {
        model: row.names

        ToolChip {
            required property int index
            required property string modelData

            objectName: "filter." + textKey
            x: index * row.pitch
            width: row.pitch - 2
            sprite: row.folder + "/" + modelData
            textKey: row.kind + "." + modelData.toLowerCase()
            selected: row.chosen === index
        }
    }
}
