import QtQuick
import Tessivar.Ui

// A sprite, painted for the pixels that it covers. It has no size of its own.
//   sprite     its path (docs/kit.md lists them); empty shows nothing
//   color      multiplies it, so white leaves it as it is
//   glow       the colour of a halo round its shape
//   greyscale, mirror
//   fillMode   Picture.Fit, Picture.Crop or Picture.Stretch
//   corner     above 0, corners of this size keep their shape and the rest stretches
SpriteItem {
    // The largest scale at which the item is shown, its ancestors' scales included.
    property real resolution: 1

    pixelScale: Stage.pixelScale * resolution
}
