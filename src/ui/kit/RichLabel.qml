import QtQuick
import Tessivar.Ui

// Wrapped text with <b>, <i>, <br> and <font color>. Never for text from a player or the network.
Label {
    textFormat: Text.StyledText
    wrapMode: Text.Wrap
    lineHeight: 1.15
}
