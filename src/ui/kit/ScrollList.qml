import QtQuick
import QtQuick.Templates as T
import Tessivar.Ui

// A list over a model. Give rows `width: ListView.view.rowWidth`, which leaves room for the scroll bar.
ListView {
    readonly property real rowWidth: width - (contentHeight > height ? Theme.gap : 0)

    clip: true
    spacing: Theme.gapSmall
    boundsBehavior: Flickable.StopAtBounds
    T.ScrollBar.vertical: ScrollBar {}
}
