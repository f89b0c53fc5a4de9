import QtQuick
import Tessivar.App
import Tessivar.Ui

TitleScreenController {
    touchArea: anywhere
    touchToStartText: prompt
    versionText: version
    seasonBadgeText: season.label

    NightBackdrop {}

    Item {
        anchors { centerIn: parent; verticalCenterOffset: -110 }
        width: 1200
        height: 640

        Picture {
            anchors.centerIn: emblem
            width: 760
            height: width
            sprite: "Fx/Glow@Gold"

            SequentialAnimation on opacity {
                loops: Animation.Infinite
                NumberAnimation { from: 0.3; to: 0.55; duration: 2400; easing.type: Easing.InOutSine }
                NumberAnimation { to: 0.3; duration: 2400; easing.type: Easing.InOutSine }
            }
        }
        Picture { id: emblem; anchors.horizontalCenter: parent.horizontalCenter; width: 320; height: width; sprite: "UI/Emblem" }
        Heading {
            id: logo
            objectName: "title.logo"
            anchors { horizontalCenter: parent.horizontalCenter; top: emblem.bottom; topMargin: -10 }
            text: "TESSIVAR"
            size: 176
            edge: Text.Outline
            font.letterSpacing: 16
        }
        Divider { id: rule; anchors { horizontalCenter: parent.horizontalCenter; top: logo.bottom } width: 820 }
        Label {
            anchors { horizontalCenter: parent.horizontalCenter; top: rule.bottom; topMargin: Theme.gapSmall }
            textKey: "title.tagline"
            size: Theme.fontLarge
            outlined: true
            font.letterSpacing: 3
        }
    }

    Label {
        id: prompt
        objectName: "title.prompt"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 140 }
        textKey: "title.touch_to_start"
        size: Theme.fontHeading
        color: Theme.goldBright
        bold: true
        outlined: true
    }
    Badge { id: season; objectName: "title.season"; anchors { left: parent.left; bottom: parent.bottom; margins: Theme.gap } color: Theme.surface }
    Label {
        id: version
        objectName: "title.version"
        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: season.verticalCenter }
        size: Theme.fontSmall
        color: Theme.textMuted
    }

    PointerArea { id: anywhere; objectName: "title.start"; anchors.fill: parent }
}
