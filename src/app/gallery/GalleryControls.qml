pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tessivar.App
import Tessivar.Ui

// Every control of the kit, in each of its states.
RowLayout {
    id: sheet

    signal modalWanted
    signal confirmWanted

    spacing: Theme.gap

    Panel {
        Layout.fillHeight: true
        Layout.preferredWidth: 800

        ColumnLayout {
            anchors { fill: parent; margins: 44 }

            Heading { Layout.alignment: Qt.AlignHCenter; text: "Buttons · 버튼" }
            Divider { Layout.alignment: Qt.AlignHCenter }
            Grid {
                columns: 3
                spacing: 16

                PrimaryButton { objectName: "gallery.openModal"; text: "Modal"; onClicked: sheet.modalWanted() }
                SecondaryButton { textKey: "kit.cancel" }
                DangerButton { objectName: "gallery.openConfirm"; text: "Delete"; onClicked: sheet.confirmWanted() }
                PrimaryButton { text: "Disabled"; enabled: false }
                Button { text: "100"; sprite: "Rewards/Gold"; tone: "Royal" }
                PrimaryButton { text: "Pressed"; sprite: "Icons/crossed-swords"; down: true; width: 240 }
            }
            Row {
                spacing: 16

                IconButton { sprite: "Icons/cog" }
                IconButton {
                    sprite: "Icons/envelope"

                    Badge { anchors { right: parent.right; rightMargin: -8 } y: -6; text: "3" }
                }
                IconButton { sprite: "Icons/trophy-cup@Gold"; spriteShare: 0.62; tone: "Royal" }
                IconButton { sprite: "UI/Glyphs/Left"; enabled: false }
                IconButton { sprite: "UI/Glyphs/Right" }
                CloseButton {}
                Spinner { width: Theme.touch }
            }
            Row {
                spacing: Theme.gapSmall

                Chip { objectName: "gallery.chip"; text: "Fire"; sprite: "Elements/Fire"; checked: true }
                Chip { text: "Water"; sprite: "Elements/Water" }
                Chip { sprite: "Tribes/Dragon" }
                Chip { text: "1" }
                Chip { text: "10+"; checked: true; color: Theme.energy }
            }
            Row {
                spacing: Theme.gap

                Slider { objectName: "gallery.slider"; width: 400; value: 0.6 }
                Toggle { objectName: "gallery.toggle"; checked: true }
                Toggle {}
            }
            Row {
                spacing: 16

                TextField { objectName: "gallery.field"; width: 360; sprite: "UI/Glyphs/Search"; placeholderText: "Search" }
                Dropdown { objectName: "gallery.dropdown"; width: 330; model: ["English", "한국어", "A third choice"] }
            }
        }
    }
    ColumnLayout {
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignTop
        spacing: Theme.gap

        Ribbon { Layout.alignment: Qt.AlignHCenter; text: "Victory · 승리" }
        RowLayout {
            Portrait { sprite: "Icons/wizard-face@Light" }
            StatGem { implicitWidth: 84; value: 4 }
            StatGem { implicitWidth: 84; kind: StatGem.Attack; value: 12 }
            StatGem { implicitWidth: 84; kind: StatGem.Health; value: 7 }
            Badge { text: "NEW"; color: Theme.goldDeep }
            Badge {}
        }
        ProgressBar { Layout.fillWidth: true; value: 0.7; text: "42 / 60" }
        ProgressBar { Layout.fillWidth: true; value: 0.3; fillColor: Theme.energy }
        Panel {
            Layout.fillWidth: true
            implicitHeight: 150
            kind: Panel.Parchment

            RichLabel {
                anchors { fill: parent; margins: Theme.gap }
                color: Theme.ink
                text: "<b>Parchment</b> is for reading.<br><b>양피지</b>에는 긴 글을 적습니다."
            }
        }
        Label { text: "Large label"; size: Theme.fontLarge; bold: true }
        Label { text: "Body text, 본문 글자 0123456789" }
        Label { text: "Small and muted"; size: Theme.fontSmall; color: Theme.textMuted }
        Toast { Layout.alignment: Qt.AlignHCenter; text: "Not enough energy" }
    }
    Panel {
        Layout.fillHeight: true
        Layout.preferredWidth: 460
        kind: Panel.Well

        ScrollList {
            id: list
            anchors { fill: parent; margins: Theme.gapSmall }
            model: 20

            delegate: TileButton {
                id: row

                required property int index

                width: list.rowWidth
                selected: ListView.isCurrentItem
                onClicked: list.currentIndex = index

                Picture {
                    x: 16
                    anchors.verticalCenter: parent.verticalCenter
                    width: 72
                    height: width
                    sprite: "Elements/" + ["Fire", "Water", "Nature", "Light", "Dark"][row.index % 5]
                }
                Label { x: 104; height: parent.height; text: "Row " + (row.index + 1); bold: true }
            }
        }
    }
}
