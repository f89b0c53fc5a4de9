import QtQuick
import Tessivar.Ui

// The one thing that a screen most wants the player to do.
Button {
    tone: "Gold"
    textColor: Theme.ink
}
