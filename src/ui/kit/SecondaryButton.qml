import QtQuick
import Tessivar.Ui

Button {
    tone: "Night"
}
