import QtQuick
import Tessivar.Lobby
import Tessivar.Ui

LobbyStatus {
    id: status

    // While another panel shows the same texts, or one whose room holds its own messages only.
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
            text: status.coverMessage || Tr.texts.get("lobby.loading")
            size: Theme.fontLarge
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
    }

    // Under a dialog's controls, at the foot of the window.
    Item {
        id: foot
        anchors { bottom: parent.bottom; bottomMargin: Theme.gapSmall }
        width: parent.width
        height: toast.height
    }
    PlacedToast {
        id: toast
        objectName: "lobby.status"
        place: status.low ? foot : NoticePlace.item
        visible: !cover.visible && !status.quiet
        opacity: 0
        text: status.message
    }
}
