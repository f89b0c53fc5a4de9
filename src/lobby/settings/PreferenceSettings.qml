import QtQuick
import QtQuick.Layouts
import Tessivar.Lobby
import Tessivar.Ui

PreferenceSection {
    musicSlider: music.slider
    musicValueText: music.value
    musicToggle: music.toggle
    effectsSlider: effects.slider
    effectsValueText: effects.value
    effectsToggle: effects.toggle
    koreanButton: korean
    englishButton: english
    speedModeToggle: speed
    speedModeDescription: speedText

    component SoundRow: RowLayout {
        id: row

        property alias textKey: caption.textKey
        property alias slider: slider
        property alias value: value
        property alias toggle: toggle

        spacing: Theme.gapSmall

        Label { id: caption; Layout.preferredWidth: 130 }
        Slider { id: slider; objectName: row.objectName + ".volume"; Layout.fillWidth: true }
        Label { id: value; objectName: row.objectName + ".value"; Layout.preferredWidth: 80; horizontalAlignment: Text.AlignRight }
        Toggle { id: toggle; objectName: row.objectName + ".on"; Layout.leftMargin: Theme.gapSmall }
    }

    ColumnLayout {
        width: parent.width
        spacing: Theme.gapSmall

        SoundRow { id: music; objectName: "settings.music"; textKey: "settings.music" }
        SoundRow { id: effects; objectName: "settings.effects"; textKey: "settings.effects" }
        Divider { Layout.fillWidth: true }
        RowLayout {
            spacing: Theme.gapSmall

            Label { textKey: "settings.language"; Layout.fillWidth: true }
            Chip { id: korean; objectName: "settings.ko"; text: "한국어"; checkable: false; checked: Tr.language === "ko"; Layout.preferredWidth: 200 }
            Chip { id: english; objectName: "settings.en"; text: "English"; checkable: false; checked: Tr.language === "en"; Layout.preferredWidth: 200 }
        }
        Divider { Layout.fillWidth: true }
        Toggle { id: speed; objectName: "settings.speed"; textKey: "settings.speed_mode"; Layout.fillWidth: true }
        Label {
            id: speedText
            objectName: "settings.speedText"
            Layout.fillWidth: true
            Layout.topMargin: -Theme.gap
            size: 24
            color: Theme.textMuted
            wrapMode: Text.Wrap
        }
    }
}
