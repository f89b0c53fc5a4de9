import QtQuick
import Tessivar.Ui

NightBackdrop {
    Heading { objectName: "title.logo"; anchors.centerIn: parent; text: "Tessivar"; size: 160 }
}
