import QtQuick
import Tessivar.Lobby
import Tessivar.Ui

LanguageSelectionPanel {
    anchors.fill: parent
    visible: false
    koreanButton: korean
    englishButton: english

    Modal {
        objectName: "language"
        title: "언어 선택 / Select Language"
        closable: false
        panelHeight: 460

        Label {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.gap }
            text: "게임에서 사용할 언어를 선택하세요\nPlease select your preferred language"
            size: 32
            lineHeight: 1.3
            horizontalAlignment: Text.AlignHCenter
        }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.gapSmall }
            spacing: Theme.margin

            PrimaryButton { id: korean; objectName: "language.ko"; width: 380; height: 120; size: 44; text: "한국어" }
            PrimaryButton { id: english; objectName: "language.en"; width: 380; height: 120; size: 44; text: "English" }
        }
    }
}
