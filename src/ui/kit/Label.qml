import QtQuick
import Tessivar.Ui

// Plain text in the game's font: give it `textKey` for a translated text, or `text`.
Text {
    property string textKey
    property int size: Theme.fontBody
    property bool bold: false
    // A dark edge, for text that stands on art.
    property bool outlined: false

    text: textKey ? Tr.texts.get(textKey) : ""
    textFormat: Text.PlainText
    color: Theme.text
    style: outlined ? Text.Outline : Text.Normal
    styleColor: Theme.outline
    verticalAlignment: Text.AlignVCenter
    minimumPixelSize: Math.min(size, Theme.fontSmall)
    font.family: Theme.fontFamily
    font.pixelSize: size
    font.weight: bold ? Font.Bold : Font.Normal
    font.hintingPreference: Font.PreferNoHinting
}
