pragma ComponentBehavior: Bound

import QtQuick
import Tessivar.Meta
import Tessivar.Ui

// A preview of a few rewards; give it the scene's `rewardPopup`.
RewardPreviewGroup {
    id: group

    property real cellSize: 104

    component RewardButtonView: RewardCell { leastAmountShown: 2 }

    container: row
    buttonTemplate: RewardButtonView { implicitWidth: group.cellSize }
    implicitWidth: row.width
    implicitHeight: cellSize

    Row { id: row; spacing: Theme.gapSmall }
}
