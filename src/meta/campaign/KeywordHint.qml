import QtQuick
import Tessivar.Meta
import Tessivar.Ui

KeywordHintPopup {
    id: hint

    readonly property var badges: ({
        "keyword.rush": "Effects/Charge", "keyword.taunt": "Effects/Taunt",
        "keyword.stealth": "Effects/Stealth", "keyword.death_rattle": "Effects/Testament"
    })

    anchors.fill: parent
    visible: false
    keywordNameText: name
    keywordDescText: description
    confirmButton: accept
    dimBackground: modal.dim
    popupBody: modal.panel

    Modal {
        id: modal
        titleKey: "campaign.keyword_hint"
        animated: false
        closable: false
        panelWidth: 860
        panelHeight: 640

        Picture { anchors.centerIn: badge; width: 360; height: width; sprite: "Fx/Rays@Gold"; opacity: 0.5 }
        Picture { id: badge; anchors.horizontalCenter: parent.horizontalCenter; width: 170; height: width; sprite: hint.badges[hint.hintKey] ?? "Elements/None" }
        Heading { id: name; objectName: "keywordHint.name"; anchors { horizontalCenter: parent.horizontalCenter; top: badge.bottom; topMargin: Theme.gap } size: 52 }
        Label {
            id: description
            anchors { left: parent.left; right: parent.right; top: name.bottom; bottom: accept.top }
            size: 30
            wrapMode: Text.Wrap
            lineHeight: 1.15
            horizontalAlignment: Text.AlignHCenter
        }
        PrimaryButton { id: accept; objectName: "keywordHint.confirm"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } width: 320; textKey: "kit.confirm" }
    }
}
