pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tessivar.Ui

// What a pack holds, its odds and its price.
Panel {
    id: offer

    property var odds: []
    property bool free: false
    property alias purchaseButton: purchase
    property alias refusalLabel: refusal

    width: 680
    height: 860

    ColumnLayout {
        anchors { fill: parent; margins: Theme.margin; bottomMargin: Theme.gap }
        spacing: Theme.gapSmall

        RowLayout {
            spacing: Theme.gap

            Picture { Layout.preferredWidth: 170; Layout.preferredHeight: 240; sprite: "UI/Pack" }
            ColumnLayout {
                spacing: Theme.gapSmall

                Heading { Layout.fillWidth: true; textKey: "shop.pack.name"; size: 50 }
                Label { Layout.fillWidth: true; textKey: "shop.pack.description"; color: Theme.textMuted; wrapMode: Text.Wrap; lineHeight: 1.15 }
            }
        }
        Divider { Layout.fillWidth: true }
        Repeater {
            model: ["Legendary", "Epic", "Rare", "Common"]

            RowLayout {
                id: line

                required property int index
                required property string modelData

                Layout.leftMargin: Theme.margin
                Layout.rightMargin: Theme.margin
                spacing: Theme.gap

                Picture { Layout.preferredWidth: 48; Layout.preferredHeight: 48; sprite: "Rarities/" + line.modelData }
                Label { Layout.fillWidth: true; textKey: "rarity." + line.modelData.toLowerCase(); size: 30 }
                Label { text: offer.odds[3 - line.index] + "%"; size: 30; bold: true; color: Theme.goldBright }
            }
        }
        Label {
            Layout.fillWidth: true
            Layout.fillHeight: true
            textKey: "shop.pack.duplicates"
            size: 24
            color: Theme.textMuted
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
        PrimaryButton {
            id: purchase
            objectName: "shop.purchase"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 500
            Layout.preferredHeight: 108
            size: 38
            sprite: offer.free ? "Rewards/Pack" : "Rewards/Gold"
        }
        Label {
            id: refusal
            objectName: "shop.refusal"
            Layout.fillWidth: true
            Layout.preferredHeight: 44
            size: 26
            color: Theme.warning
            fontSizeMode: Text.HorizontalFit
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
