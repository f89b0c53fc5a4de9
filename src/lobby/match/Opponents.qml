pragma ComponentBehavior: Bound

import QtQuick
import Tessivar.Lobby
import Tessivar.Ui

EnemySelectPanel {
    id: opponents

    anchors.fill: parent
    visible: false
    backButton: page.backButton

    Page {
        id: page
        objectName: "opponents"
        titleKey: "lobby.opponents.title"

        Row {
            anchors.centerIn: parent
            spacing: Theme.gap

            Repeater {
                model: ["Fire", "Water", "Nature", "Dark", "Light"]

                ElementTile {
                    required property string modelData

                    objectName: "opponents." + modelData
                    height: 720
                    element: modelData
                    onClicked: opponents.selectEnemy(modelData)
                }
            }
        }
    }
}
