#pragma once

#include "content/art/ArtManifest.h"

#include <QByteArray>
#include <QImage>

namespace tessivar {

// Turns one recipe into pixels, at any size.
class SpritePainter {
public:
    SpritePainter(SpriteRecipe spriteRecipe, const FigureLibrary& figures);

    // The size that the sprite was designed at; empty when its drawing cannot be read.
    QSize NaturalSize() const { return naturalSize; }

    // The drawing is stretched to `size`; the figure keeps its shape and stands in the middle. Only `part`
    // of that is painted, when it is given.
    QImage Paint(QSize size, QRect part = {}) const;

private:
    QImage PaintDrawing(QSize size, QRect part) const;
    QImage PaintFigure(int side) const;

    SpriteRecipe recipe;
    QByteArray drawingSvg;
    QByteArray outline;
    QSize naturalSize;
};

} // namespace tessivar
