import QtQuick
import Tessivar.Ui

// A gold rule with a lozenge in the middle.
Picture {
    implicitWidth: 600
    implicitHeight: width / 25
    sprite: "UI/Divider"
}
