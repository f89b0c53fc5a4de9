import QtQuick
import Tessivar.Ui

// An optional sprite and one line of text, centred together; the text shrinks to fit. A flat white
// sprite takes the text's colour.
Item {
    id: caption

    property string sprite
    property bool greyscale: false
    property real spriteSize: 44
    property alias label: label
    readonly property real lead: sprite ? spriteSize + (label.text ? Theme.gapSmall : 0) : 0

    implicitWidth: lead + measure.advanceWidth + 2

    Picture {
        x: label.x - caption.lead
        anchors.verticalCenter: parent.verticalCenter
        width: caption.spriteSize
        height: width
        sprite: caption.sprite
        color: /^(Icons|UI\/Glyphs)\/[^@]*$/.test(sprite) ? label.color : "white"
        greyscale: caption.greyscale
    }
    Label {
        id: label
        x: (caption.width - width + caption.lead) / 2
        width: Math.min(caption.implicitWidth, caption.width) - caption.lead
        height: parent.height
        bold: true
        horizontalAlignment: Text.AlignHCenter
        fontSizeMode: Text.HorizontalFit
        elide: Text.ElideRight
    }
    TextMetrics { id: measure; font: label.font; text: label.text }
}
