import QtQuick
import QtQuick.Templates as T
import Tessivar.Ui

// Scrolls its one child, such as a Column that C++ fills with rows or a long text. Give the child
// `width: <the pane>.rowWidth`, which leaves room for the scroll bar.
Flickable {
    readonly property real rowWidth: width - Theme.gap

    clip: true
    contentWidth: width
    contentHeight: contentItem.childrenRect.height
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    T.ScrollBar.vertical: ScrollBar {}
}
