import QtQuick
import Tessivar.Ui

// Plain text in the game's font: give it `textKey` for a translated text, or `text`.
Text {
    id: label

    property string textKey
    property int size: Theme.fontBody
    property bool bold: false
    // A dark edge, for text that stands on art.
    property bool outlined: false
    // Set this, not `style`: a text that the game's font cannot draw whole (an emoji in a name) is drawn
    // without its edge, which OpenGL cannot draw for it.
    property int edge: outlined ? Text.Outline : Text.Normal

    textFormat: Text.PlainText
    color: Theme.text
    style: edge === Text.Normal ? Text.Normal : Tr.texts.style(text, edge, font.family)
    styleColor: Theme.outline
    verticalAlignment: Text.AlignVCenter
    minimumPixelSize: Math.min(size, Theme.fontSmall)
    font.family: Tr.startFamily()
    font.pixelSize: size
    font.weight: bold ? Font.Bold : Font.Normal
    font.hintingPreference: Font.PreferNoHinting

    LocalizedText { localeKey: label.textKey }
}
