/*
 * Composes a sprite from an optional drawing and an optional figure on top of it. The constructor
 * looks up the figure's outline and the natural size, and keeps an SVG drawing as text with its
 * colours already filled in. Paint then draws the background for the part asked for and lays the
 * figure over it. Both are placed by the size of the whole picture, so a cut matches the same
 * pixels of the full one.
 */
#include "ui/art/SpritePainter.h"

#include "ui/art/ImageFilters.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <utility>

namespace tessivar {
namespace {

constexpr auto Format = QImage::Format_ARGB32_Premultiplied;

// The view box leaves room for the stroke of a figure that touches the edge of its square.
constexpr const char* FigureSvg = R"svg(<svg viewBox="-14 -14 540 540">
<linearGradient id="fill" x1="0.3" y1="0" x2="0.6" y2="1"><stop offset="0.04" stop-color="var(--light)"/>
<stop offset="0.48" stop-color="var(--mid)"/><stop offset="1" stop-color="var(--deep)"/></linearGradient>
<path transform="{transform}" {style} d="{outline}"/></svg>)svg";
constexpr const char* FillStyle = R"svg(fill="url(#fill)")svg";
constexpr const char* InkStyle =
    R"svg(fill="var(--ink)" stroke="var(--ink)" stroke-width="24" stroke-linejoin="round")svg";
// Maps x to 512 - x, which mirrors the outline within its own square: a point at 100 lands at 412.
constexpr const char* FlipTransform = "matrix(-1 0 0 1 512 0)";
constexpr int SidesPerBevel = 56;

// The colours are put in as plain text before the SVG is parsed, since Qt's renderer does not
// resolve CSS variables. A drawing has to spell them exactly as here to be recoloured.
QByteArray InPalette(QByteArray svg, const Palette& palette) {
    return svg.replace("var(--light)", palette.light.c_str())
        .replace("var(--mid)", palette.mid.c_str())
        .replace("var(--deep)", palette.deep.c_str())
        .replace("var(--ink)", palette.ink.c_str());
}

QImage BlankImage(QSize size) {
    QImage image(size, Format);
    image.fill(Qt::transparent);
    return image;
}

// Only `part` of the drawing at `size` is painted, shifted by whole pixels, so that each pixel comes out
// as it would in the whole picture.
QImage Rasterise(const QByteArray& svg, QSize size, QRect part) {
    QImage image = BlankImage(part.size());
    QPainter painter(&image);
    painter.translate(-part.topLeft());
    QSvgRenderer(svg).render(&painter, QRectF({}, size));
    return image;
}

} // namespace

SpritePainter::SpritePainter(SpriteRecipe spriteRecipe, const FigureLibrary& figures)
    : recipe(std::move(spriteRecipe)),
      outline(QByteArray::fromStdString(figures.Outline(recipe.figure).value_or(""))) {
    QFile file(recipe.drawing);
    if (recipe.drawing.empty()) {
        naturalSize = {FigureLibrary::Extent, FigureLibrary::Extent};
    } else if (recipe.drawing.extension() != ".svg") {
        // Only the size is read here; PaintDrawing loads the pixels from the file each time.
        naturalSize = QImageReader(&file).size();
    } else if (file.open(QIODevice::ReadOnly)) {
        drawingSvg = InPalette(file.readAll(), recipe.drawingPalette);
        naturalSize = QSvgRenderer(drawingSvg).defaultSize();
    }
}

QImage SpritePainter::Paint(QSize size, QRect part) const {
    if (part.isNull()) part = QRect({}, size);
    QImage image = PaintDrawing(size, part);
    if (outline.isEmpty()) return image;

    // Measured on the whole picture, not on the part: at 300 by 200 with a figureSize of 0.5, the
    // side is 100 and the figure stands at (100, 50). The floor of 1 keeps a tiny picture from
    // asking for an empty figure.
    const int side = std::max(1, qRound(std::min(size.width(), size.height()) * recipe.figureSize));
    const QPoint at((size.width() - side) / 2, (size.height() - side) / 2);
    if (part.intersects({at, QSize(side, side)}))
        QPainter(&image).drawImage(at - part.topLeft(), PaintFigure(side));
    return image;
}

QImage SpritePainter::PaintDrawing(QSize size, QRect part) const {
    if (recipe.drawing.empty()) return BlankImage(part.size());
    if (!drawingSvg.isEmpty()) return Rasterise(drawingSvg, size, part);
    // Scaled as a whole before it is cut, so that smoothing at the edges of the part still sees
    // the neighbouring pixels.
    const QImage image = QImage(QString::fromStdString(recipe.drawing.string()))
                             .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .convertToFormat(Format);
    return part == image.rect() ? image : image.copy(part);
}

QImage SpritePainter::PaintFigure(int side) const {
    const auto layer = [&](const char* style) {
        QByteArray svg(FigureSvg);
        svg.replace("{transform}", recipe.flipped ? FlipTransform : "").replace("{style}", style);
        svg = InPalette(svg, recipe.figurePalette.value_or(Palette{}));
        // The outline goes in last, so the replacements above do not search through it.
        return Rasterise(svg.replace("{outline}", outline), {side, side}, {0, 0, side, side});
    };

    QImage fill = layer(FillStyle);
    // Without a palette of its own, the figure is a plain fill in the default colours, with
    // neither bevel nor ink.
    if (!recipe.figurePalette) return fill;
    // The bevel grows with the figure: a side of 280 gives 5, and any side below 112 gives 1.
    filters::Emboss(fill, std::max(1, side / SidesPerBevel));
    // Half of the 24-unit stroke lies outside the outline, so a rim of ink stays visible around
    // the fill drawn over it.
    QImage figure = layer(InkStyle);
    QPainter(&figure).drawImage(0, 0, fill);
    return figure;
}

} // namespace tessivar
