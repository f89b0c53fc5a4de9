import QtQuick
import Tessivar.Ui

// The back of a card. It has the outline of a CardFace of the same size.
Picture {
    implicitWidth: Theme.cardWidth
    implicitHeight: width * Theme.cardHeight / Theme.cardWidth
    sprite: "UI/CardBacks/CardBack_Default"
}
