import QtQuick
import Tessivar.Ui
import Tessivar.BattleViews

// The words of a popup, on a burst or on a soft shadow that keeps them readable over any effect.
Item {
    id: words

    required property var popup
    property bool burst: false
    // Pixels to a unit of the popup's font size.
    property real magnification: burst ? 1.75 : 1.4
    // Without a GPU the words are drawn once into a picture, which then rises, punches and fades. Drawn
    // afresh in every frame, an outlined text is blended pixel by pixel, and Qt hands each few dozen of those
    // pixels to its thread pool and waits for them: with two popups up, a third of a battle frame's hand-offs.
    readonly property bool withoutGpu: GraphicsInfo.api === GraphicsInfo.Software

    Item {
        id: content
        x: -width / 2
        y: -height / 2
        width: Math.max(backing.width, label.implicitWidth)
        height: Math.max(backing.height, label.implicitHeight)

        Picture {
            id: backing
            anchors.centerIn: parent
            width: words.burst ? 170 : 256
            height: words.burst ? 150 : 96
            fillMode: Picture.Stretch
            sprite: words.burst ? "Battle/Burst@Legendary" : "Battle/Shade"
            onPainted: kept.scheduleUpdate()
        }
        Label {
            id: label
            anchors.centerIn: parent
            text: words.popup.text
            size: Math.max(1, words.popup.shownFontSize * words.magnification)
            color: words.burst ? Qt.darker(words.popup.color, 1.2) : Qt.lighter(words.popup.color, 1.4)
            bold: true
            outlined: true
            onTextChanged: kept.scheduleUpdate()
            onColorChanged: kept.scheduleUpdate()
            onSizeChanged: kept.scheduleUpdate()
        }
    }
    ShaderEffectSource {
        id: kept
        anchors.fill: content
        visible: words.withoutGpu
        opacity: 0
        sourceItem: visible ? content : null
        hideSource: visible
        live: false
        // The picture is shown as it is drawn, not turned over for a shader.
        textureMirroring: ShaderEffectSource.NoMirroring
        textureSize.width: Math.ceil(width * Stage.pixelScale)
        textureSize.height: Math.ceil(height * Stage.pixelScale)
    }
    StillPicture {
        anchors.fill: content
        visible: kept.visible
        source: kept
    }
}
