#pragma once

#include <QColor>
#include <QImage>

// The picture effects that would be shaders if there were always a GPU. All take premultiplied ARGB32.
namespace tessivar::filters {

// Multiplies every pixel by `colour`.
void Tint(QImage& image, const QColor& colour);

void Desaturate(QImage& image);

// Lights the shape from the upper left, as if its edges were rounded off over `radius` pixels.
void Emboss(QImage& image, int radius);

// Puts a halo of `colour` behind the shape, fading out over about `radius` pixels.
void AddGlow(QImage& image, const QColor& colour, int radius);

// Brings `image` to `size`, keeping its corners of `border` pixels and stretching what lies between them.
QImage StretchBetweenCorners(const QImage& image, int border, QSize size);

} // namespace tessivar::filters
