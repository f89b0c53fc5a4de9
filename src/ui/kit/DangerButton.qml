import QtQuick
import Tessivar.Ui

// For what cannot be undone.
Button {
    tone: "Crimson"
}
