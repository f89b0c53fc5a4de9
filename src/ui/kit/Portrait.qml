import QtQuick
import Tessivar.Ui

// A figure, such as a profile icon, in a round frame.
Item {
    id: portrait

    property alias sprite: figure.sprite
    property alias color: figure.color
    property alias picture: figure
    // The palettes of the ring and of the light behind the figure.
    property string tone: "Gold"
    property string backTone: "Royal"
    property bool greyscale: false

    implicitWidth: 128
    implicitHeight: width

    Picture { anchors.fill: parent; sprite: "UI/PortraitDisc@" + portrait.backTone; greyscale: portrait.greyscale }
    Picture { anchors.fill: parent; sprite: "UI/PortraitRing@" + portrait.tone; greyscale: portrait.greyscale }
    Picture {
        id: figure
        anchors { fill: parent; margins: portrait.width * 0.17 }
        greyscale: portrait.greyscale
    }
}
