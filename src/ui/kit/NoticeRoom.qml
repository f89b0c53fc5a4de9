import QtQuick

// The room a screen offers to the notices over every screen (`NoticePlace`). Notices that show at once share
// it side by side; a screen whose room holds only one names a `spare` room for the others.
Item {
    property Item spare: null
}
