import QtQuick
import Tessivar.Ui

// The ground of a page's picture, which is laid out on 1200 x 540. Pictures are made of the game's own cards
// and sprites, so they follow the language and the cards' numbers.
Rectangle {
    id: sketch

    property string scenery: "Nature"

    color: Theme.night

    Picture { y: -300; width: sketch.width; height: 750; sprite: "Elements/Backgrounds/" + sketch.scenery; color: Theme.tintScenery }
    Rectangle {
        y: 110
        width: sketch.width
        height: 340
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.alpha(Theme.night, 0) }
            GradientStop { position: 1; color: Theme.night }
        }
    }
}
