pragma ComponentBehavior: Bound

import QtQuick
import Tessivar.Lobby
import Tessivar.Meta
import Tessivar.Ui

MailboxPanel {
    id: mailbox

    property Item popup

    anchors.fill: parent
    visible: false
    mailListContent: rows
    mailItemTemplate: MailRow { width: list.rowWidth }
    emptyNotice: empty
    loadingIndicator: spinner
    detailTitleText: subject
    detailBodyText: body
    detailDateText: dates
    detailTypeText: kind.label
    rewardPreview: rewards
    claimButton: claim
    titleText: dialog.titleLabel
    claimAllButton: claimAll
    closeButton: dialog.closeButton
    rewardPopup: popup

    Modal {
        id: dialog
        objectName: "mailbox"
        title: " "
        panelWidth: 1640
        panelHeight: 900

        Panel {
            id: well
            kind: Panel.Well
            anchors { top: parent.top; bottom: claimAll.top; bottomMargin: Theme.gap }
            width: 620

            ScrollPane {
                id: list
                anchors { fill: parent; margins: Theme.gapSmall; rightMargin: 4 }

                Column { id: rows; spacing: Theme.gapSmall }
            }
            Spinner { id: spinner; anchors.centerIn: parent }
            Label { id: empty; objectName: "mailbox.empty"; anchors.centerIn: parent; textKey: "mail.empty"; color: Theme.textMuted }
        }
        SecondaryButton { id: claimAll; objectName: "mailbox.claimAll"; anchors.bottom: parent.bottom; width: well.width }

        Panel {
            id: letter
            kind: Panel.Parchment
            anchors { fill: parent; leftMargin: well.width + Theme.gap }

            Picture {
                anchors.centerIn: parent
                width: 280
                height: width
                visible: !kind.visible
                sprite: "Icons/quill-ink"
                color: Qt.alpha(Theme.goldDeep, 0.35)
            }
            Badge { id: kind; x: 40; y: 32; visible: text !== ""; color: Theme.goldDeep }
            Label {
                id: dates
                anchors { right: parent.right; rightMargin: 40; verticalCenter: kind.verticalCenter }
                size: 24
                color: Theme.inkAccent
            }
            Label {
                id: subject
                objectName: "mailbox.subject"
                anchors { left: kind.left; right: dates.right; top: kind.bottom; topMargin: 20 }
                size: 40
                bold: true
                color: Theme.ink
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            ScrollPane {
                id: page
                anchors { left: subject.left; right: subject.right; top: subject.bottom; bottom: rewards.top }
                anchors { topMargin: Theme.gap; bottomMargin: Theme.gap }

                Label { id: body; objectName: "mailbox.body"; width: page.rowWidth; color: Theme.ink; lineHeight: 1.3; wrapMode: Text.Wrap }
            }
            RewardRow { id: rewards; anchors { left: subject.left; bottom: parent.bottom; bottomMargin: 32 } cellSize: 116; rewardPopup: mailbox.popup }
            PrimaryButton {
                id: claim
                objectName: "mailbox.claim"
                anchors { right: subject.right; verticalCenter: rewards.verticalCenter }
                width: 280
            }
        }
    }
}
