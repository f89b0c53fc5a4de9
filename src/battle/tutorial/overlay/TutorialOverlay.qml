import QtQuick
import Tessivar.Tutorial
import Tessivar.Ui

// Fills its parent. Give it the areas that it may frame. A page without a picture gets a small window.
TutorialOverlayUI {
    id: overlay

    // Where the frame and the mission's banner are drawn, for a screen that has things to show above them:
    // its panels and the cards that the player holds up to read.
    property Item highlightLayer: overlay

    objectName: "tutorial"
    anchors.fill: parent
    visible: false

    modalGroup: modal
    titleText: ribbon
    bodyText: body
    stepCounterText: counter
    tutorialImageDisplay: picture
    closeButton: close
    prevButton: previous
    nextButton: next
    pageIndicatorText: dots
    toastPanel: toast
    toastIcon: icon
    toastText: mission
    missionSprite: "Icons/scroll-unfurled@Gold"
    completeSprite: "Icons/check-mark@Emerald"
    highlightFrame: frame
    highlightGlow: glow

    Item {
        id: frame
        objectName: "tutorial.highlight"
        parent: overlay.highlightLayer

        Item {
            id: glow

            property color color

            anchors { fill: parent; margins: -12 }
            opacity: color.a

            Box { anchors.fill: parent; radius: 36; color: "transparent"; borderWidth: 24; borderColor: Qt.alpha(glow.color, 1) }
        }
        Box { anchors.fill: parent; radius: 24; color: "transparent"; borderColor: Theme.goldBright; borderWidth: 4 }
    }

    Box {
        id: toast
        parent: overlay.highlightLayer
        anchors.horizontalCenter: parent.horizontalCenter
        y: 116
        width: mission.width + 132
        height: 80
        borderColor: Theme.gold

        Picture { id: icon; objectName: "tutorial.mission.icon"; x: 26; y: 12; width: 56; height: width }
        Label { id: mission; objectName: "tutorial.mission"; x: 94; height: parent.height; size: 32; bold: true }
    }

    Item {
        id: modal
        anchors.fill: parent

        Dim { color: Qt.rgba(0, 0, 0, 0.6) }
        Panel {
            id: window
            anchors { centerIn: parent; verticalCenterOffset: 14 }
            width: picture.visible ? 1320 : 1060
            height: body.y + body.height + 150

            Ribbon {
                id: ribbon
                label.objectName: "tutorial.title"
                anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top; verticalCenterOffset: 10 }
            }
            Label {
                id: counter
                objectName: "tutorial.step"
                anchors { right: parent.right; rightMargin: 64; top: parent.top; topMargin: 30 }
                bold: true
                color: Theme.gold
            }
            PagePicture { id: picture; objectName: "tutorial.picture"; anchors.horizontalCenter: parent.horizontalCenter; y: 80 }
            RichLabel {
                id: body
                objectName: "tutorial.body"
                x: 70
                y: picture.visible ? picture.y + picture.height + 10 : 76
                width: parent.width - 2 * x
                height: picture.visible ? 124 : contentHeight + 30
                size: 32
                horizontalAlignment: Text.AlignHCenter
            }
            Row {
                id: navigation
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 46 }
                height: 96

                IconButton { id: previous; objectName: "tutorial.previous"; width: 96; sprite: "UI/Glyphs/Left" }
                Label {
                    id: dots
                    objectName: "tutorial.dots"
                    width: 280
                    height: parent.height
                    color: Theme.gold
                    horizontalAlignment: Text.AlignHCenter
                }
                IconButton { id: next; objectName: "tutorial.next"; width: 96; sprite: "UI/Glyphs/Right"; tone: "Royal" }
            }
            Button {
                id: close
                objectName: "tutorial.close"
                x: next.visible ? window.width - width - 60 : (window.width - width) / 2
                anchors.verticalCenter: navigation.verticalCenter
                width: 260
                textKey: overlay.hasNextPage ? "tut.skip" : "tut.got_it"
                tone: overlay.hasNextPage ? "Night" : "Gold"
                textColor: overlay.hasNextPage ? Theme.text : Theme.ink
            }
        }
    }
}
