pragma ComponentBehavior: Bound

import QtQuick
import Tessivar.Meta
import Tessivar.Ui

BulkDisenchantPanel {
    id: bulk

    objectName: "bulk"
    anchors.fill: parent
    visible: false
    contentPanel: dialog.panel
    closeButtons: [dialog.closeButton, dialog.dim]
    confirmButton: confirm
    cancelButton: cancel
    totalCountText: totalCount
    totalDustText: totalDust
    resultContainer: result
    resultText: gained

    Modal {
        id: dialog
        objectName: "bulk"
        titleKey: "bulk.title"
        panelHeight: 720
        animated: false

        Label {
            id: description
            width: parent.width
            textKey: "bulk.description"
            lineHeight: 1.25
            color: Theme.textMuted
            horizontalAlignment: Text.AlignHCenter
        }
        Panel {
            id: well
            kind: Panel.Well
            anchors { top: description.bottom; bottom: totalCount.top; topMargin: Theme.gap }
            width: parent.width

            Column {
                anchors.centerIn: parent

                Repeater {
                    model: bulk.rarityRows

                    Item {
                        id: row

                        required property var modelData

                        objectName: "bulk.row"
                        width: well.width - 2 * Theme.margin
                        height: 80

                        Picture { y: 12; width: 56; height: width; sprite: "Rarities/" + row.modelData.rarity }
                        Label { x: 76; height: 80; text: row.modelData.countText; size: Theme.fontLarge; bold: true; color: Qt.lighter(Theme.rarities[row.modelData.rarity], 1.25) }
                        Label { anchors.right: symbol.left; height: 80; rightPadding: 8; text: row.modelData.dustText; size: Theme.fontLarge; bold: true; color: Theme.energy }
                        Picture { id: symbol; anchors.right: parent.right; y: 12; width: 56; height: width; sprite: "Rewards/Dust" }
                    }
                }
            }
            Column {
                id: result
                anchors.centerIn: parent

                Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 170; height: width; sprite: "Rewards/Dust"; glow: Theme.energy }
                Heading { id: gained; objectName: "bulk.result"; color: Theme.energy }
            }
        }
        Label { id: totalCount; objectName: "bulk.count"; x: Theme.margin; anchors.bottom: answers.top; height: 96; size: Theme.fontLarge; bold: true }
        Label {
            id: totalDust
            objectName: "bulk.dust"
            anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: totalCount.verticalCenter }
            size: Theme.fontLarge
            bold: true
            color: Theme.energy
        }
        Row {
            id: answers
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            spacing: Theme.gap

            SecondaryButton { id: cancel; objectName: "bulk.cancel"; width: 400 }
            PrimaryButton { id: confirm; objectName: "bulk.confirm"; width: 400 }
        }
    }
}
