import QtQuick
import Tessivar.Ui

IconButton {
    sprite: "UI/Glyphs/Close"
    tone: "Crimson"
}
