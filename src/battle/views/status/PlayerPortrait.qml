pragma ComponentBehavior: Bound

import QtQuick
import Tessivar.BattleViews
import Tessivar.Ui

// A player's corner of the battle screen. `nameLabel` is for the player's name, and `tapArea` covers the picture.
PlayerPortraitView {
    id: view

    property bool opponent: false
    readonly property alias nameLabel: name
    readonly property alias tapArea: tap

    width: 240
    height: 244
    defaultPortrait: "ProfileIcons/Knight"
    // Not the base's own cue, which the blow plays a moment later.
    damageSound: "Audio/Effects/Hit"
    lowHpSound: "Audio/Effects/PlayerLowHp"
    portraitImage: portrait.picture
    hpText: gem.label
    hpFill: bar
    turnIndicator: turn
    turnGlowImage: glow
    borderImage: border
    shakeTarget: frame
    flashOverlay: flash
    targetableGlow: target

    Item {
        id: frame
        anchors.horizontalCenter: parent.horizontalCenter
        width: 176
        height: width

        Item {
            id: turn
            anchors.fill: parent
            visible: false

            Picture { id: glow; anchors { fill: parent; margins: -72 } sprite: "Fx/Glow" }
            Box { id: border; anchors { fill: parent; margins: -3 } borderWidth: 0 }
        }
        Portrait {
            id: portrait
            anchors.fill: parent
            backTone: view.opponent ? "Crimson" : "Royal"
            picture.mirror: view.opponent
        }
        Box { id: flash; anchors { fill: parent; margins: 4 } borderWidth: 0 }
        Item {
            id: target

            property color color

            anchors.fill: parent
            visible: false

            // Twice, because the pulse never brings it near full strength.
            Repeater {
                model: 2
                Picture { anchors { fill: parent; margins: -30 } sprite: "Fx/Ring"; color: target.color }
            }
            Box { anchors { fill: parent; margins: -6 } color: Qt.alpha(target.color, 0.4); borderColor: target.color; borderWidth: 12 }
        }
        StatGem {
            id: gem
            label.objectName: view.objectName + ".hp"
            x: parent.width - width * 0.68
            y: parent.height - height * 0.92
            width: 92
            kind: StatGem.Health
        }
    }
    TapArea { id: tap; objectName: view.objectName + ".tap"; anchors.fill: parent; silent: true }
    StatusBar {
        id: bar
        anchors { horizontalCenter: parent.horizontalCenter; top: frame.bottom; topMargin: 10 }
        width: 168
        height: 16
    }
    Label {
        id: name
        objectName: view.objectName + ".name"
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        bold: true
        outlined: true
        horizontalAlignment: Text.AlignHCenter
        fontSizeMode: Text.HorizontalFit
        elide: Text.ElideRight
    }
}
