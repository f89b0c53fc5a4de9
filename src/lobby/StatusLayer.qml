import QtQuick
import Tessivar.Lobby
import Tessivar.Ui

LobbyStatus {
    id: status

    // While another panel shows the same texts.
    property bool quiet: false
    // While a dialog has controls where the notice usually stands.
    property bool low: false

    anchors.fill: parent
    loadingPanel: cover
    notice: toast

    Item {
        id: cover
        objectName: "lobby.loading"
        anchors.fill: parent

        Picture { anchors.fill: parent; sprite: "Backdrops/Night"; fillMode: Picture.Crop }
        Dim {}
        Spinner { id: spinner; anchors { centerIn: parent; verticalCenterOffset: -70 } width: 128 }
        Label {
            objectName: "lobby.loading.text"
            anchors { top: spinner.bottom; topMargin: Theme.margin; horizontalCenter: parent.horizontalCenter }
            width: 1300
            text: status.message || Tr.texts.get("lobby.loading")
            size: Theme.fontLarge
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
    }

    Toast {
        id: toast
        objectName: "lobby.status"
        anchors.horizontalCenter: parent.horizontalCenter
        y: status.low ? parent.height - height - Theme.gapSmall : Theme.headerHeight + Theme.gap
        visible: !cover.visible && !status.quiet
        opacity: 0
        text: status.message
    }
}
