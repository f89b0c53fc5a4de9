import QtQuick
import Tessivar.Meta
import Tessivar.Ui

// A preview of a few rewards; give it the scene's `rewardPopup`.
RewardPreviewGroup {
    id: group

    property real cellSize: 104

    container: row
    buttonTemplate: RewardCell { implicitWidth: group.cellSize; leastAmountShown: 2 }
    implicitWidth: row.width
    implicitHeight: cellSize

    Row { id: row; spacing: Theme.gapSmall }
}
