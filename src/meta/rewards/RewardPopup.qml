import QtQuick
import Tessivar.Meta
import Tessivar.Ui

RewardPopupController {
    anchors.fill: parent
    panelRoot: summary
    panel: summary.panel
    titleText: summary.titleLabel
    gridContent: grid
    slotTemplate: RewardCell { objectName: "rewards.cell" }
    closeButton: accept
    detailRoot: detail
    detailPanel: detail.panel
    detailIcon: symbol
    detailName: detail.titleLabel
    detailAmount: amount
    detailDesc: description
    detailCloseButton: detail.closeButton

    Modal {
        id: summary
        objectName: "rewards"
        animated: false
        closable: false
        panelWidth: Math.max(760, grid.width + 160)
        panelHeight: grid.height + 300

        Grid {
            id: grid
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.gap }
            columns: 6
            spacing: Theme.gap
        }
        PrimaryButton {
            id: accept
            objectName: "rewards.ok"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            width: 320
            textKey: "kit.confirm"
        }
    }

    Modal {
        id: detail
        objectName: "rewards.detail"
        animated: false
        // Over the grid, it covers the grid's panel whole.
        panelWidth: summary.visible ? Math.max(720, summary.panelWidth) : 720
        panelHeight: summary.visible ? Math.max(540, summary.panelHeight) : 540

        Picture { anchors.centerIn: symbol; width: 420; height: width; sprite: "Fx/Rays@Gold"; opacity: 0.45 }
        Picture {
            id: symbol
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.gapSmall }
            width: 230
            height: width
        }
        Heading { id: amount; anchors { horizontalCenter: parent.horizontalCenter; top: symbol.bottom; topMargin: Theme.gap } }
        Label {
            id: description
            anchors { left: parent.left; right: parent.right; top: amount.bottom; bottom: parent.bottom }
            color: Theme.textMuted
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
