import QtQuick
import QtQuick.Layouts
import Tessivar.Ui

// A whole screen: a backdrop, a header with a back button ("<objectName>.back") and a title, and its
// children below. It fills its parent and keeps taps from whatever lies beneath.
Item {
    id: page

    default property alias content: body.data
    // Items for the right end of the header, such as currency pills.
    property alias headerItems: extras.data
    property alias title: title.text
    property alias titleKey: title.textKey
    property alias backdrop: backdrop.sprite
    property real padding: Theme.gap
    // Where a notice over every screen may stand while this page is shown: by default the header, between
    // the title and the items at its right end.
    property Item noticePlace: headerGap

    property alias body: body
    property alias titleLabel: title
    property alias backButton: back

    anchors.fill: parent

    function offerNoticePlace() {
        if (visible && noticePlace) NoticePlace.offer(noticePlace);
        else if (noticePlace) NoticePlace.withdraw(noticePlace);
    }
    onVisibleChanged: offerNoticePlace()
    Component.onCompleted: offerNoticePlace()
    Component.onDestruction: if (noticePlace) NoticePlace.withdraw(noticePlace)

    Dim { color: "transparent" }
    Picture {
        id: backdrop
        anchors.fill: parent
        sprite: "Backdrops/Dusk"
        fillMode: Picture.Crop
    }
    Item {
        id: body
        anchors { fill: parent; margins: page.padding; topMargin: Theme.headerHeight + page.padding }
    }
    Rectangle {
        width: parent.width
        height: Theme.headerHeight
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.alpha(Theme.night, 0.92) }
            GradientStop { position: 1; color: Qt.alpha(Theme.surface, 0.88) }
        }

        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 2; color: Qt.alpha(Theme.goldDeep, 0.95) }
        IconButton {
            id: back
            objectName: page.objectName ? page.objectName + ".back" : ""
            x: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            sprite: "UI/Glyphs/Back"
        }
        Heading {
            id: title
            anchors { left: back.visible ? back.right : parent.left; right: extras.left; margins: Theme.gap }
            height: parent.height
            size: 52
            elide: Text.ElideRight
        }
        Item {
            id: headerGap
            x: title.x + Math.min(title.width, title.contentWidth) + Theme.gap
            width: extras.x - Theme.gap - x
            height: parent.height
        }
        RowLayout {
            id: extras
            anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
            spacing: Theme.gap
        }
    }
}
