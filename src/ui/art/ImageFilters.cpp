/*
 * Changes pictures pixel by pixel on the CPU. Emboss and AddGlow both start from a blurred copy of
 * the alpha channel, one reading its slopes as relief and the other colouring it as a halo. Tint
 * and Desaturate work on each pixel alone, while StretchBetweenCorners draws a new picture from
 * nine pieces. The arithmetic relies on premultiplied colour, where no channel exceeds its alpha.
 */
#include "ui/art/ImageFilters.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <span>
#include <vector>

namespace tessivar::filters {
namespace {

// Takes 32-bit formats, whose rows have no padding, so pixel (x, y) is at y * width + x. `bits()`
// detaches a shared image first, so writes do not reach other holders. The span is valid only
// while the image keeps that buffer.
std::span<QRgb> Pixels(QImage& image) {
    return {reinterpret_cast<QRgb*>(image.bits()),
            static_cast<std::size_t>(image.sizeInBytes()) / sizeof(QRgb)};
}

// Box-blurs each row of `length` values and writes it as a column, so two calls blur in both directions.
std::vector<float> BlurAndTranspose(const std::vector<float>& values, int length, int radius) {
    const int rows = static_cast<int>(values.size()) / length;
    const float weight = 1.f / static_cast<float>(2 * radius + 1);
    std::vector<float> blurred(values.size());
    for (int y = 0; y < rows; ++y) {
        const float* row = &values[static_cast<std::size_t>(y) * length];
        float sum = 0;
        // Keeps a running sum over 2 * radius + 1 values, starting left of the row to fill the
        // window. With radius 1, the row 3, 0, 0 gives 1, 1, 0. Values beyond the ends count as 0,
        // so coverage fades at the borders.
        for (int x = -radius; x < length; ++x) {
            if (x + radius < length) sum += row[x + radius];
            if (x > radius) sum -= row[x - radius - 1];
            if (x >= 0) blurred[x * rows + y] = sum * weight;
        }
    }
    return blurred;
}

// The image's coverage, from 0 to 1, after a near-Gaussian blur that reaches `radius` pixels.
std::vector<float> BlurredCoverage(QImage& image, int radius) {
    const auto pixels = Pixels(image);
    std::vector<float> coverage(pixels.size());
    std::ranges::transform(pixels, coverage.begin(), [](QRgb pixel) { return qAlpha(pixel) / 255.f; });
    // Two passes of half the radius add up to the full reach: 10 gives a step of 5, twice.
    const int step = std::max(1, radius / 2);
    for (int pass = 0; pass < 2; ++pass)
        coverage = BlurAndTranspose(BlurAndTranspose(coverage, image.width(), step), image.height(), step);
    return coverage;
}

// Moves a pixel towards white for a positive `amount` and towards black for a negative one.
QRgb Shade(QRgb pixel, float amount) {
    const int alpha = qAlpha(pixel);
    const auto shade = [&](int channel) {
        // White is `alpha` in premultiplied colour, not 255. Channel 100 with alpha 200 becomes
        // 150 for an amount of 0.5 and 50 for -0.5.
        return channel +
               static_cast<int>(amount * static_cast<float>(amount > 0 ? alpha - channel : channel));
    };
    return qRgba(shade(qRed(pixel)), shade(qGreen(pixel)), shade(qBlue(pixel)), alpha);
}

} // namespace

void Tint(QImage& image, const QColor& colour) {
    // Premultiplying the factor keeps the product premultiplied: red 200 at alpha 255, tinted with
    // red 255 at alpha 128, gives red 100 at alpha 128.
    const QRgb factor = qPremultiply(colour.rgba());
    for (QRgb& pixel : Pixels(image))
        pixel = qRgba(qRed(pixel) * qRed(factor) / 255, qGreen(pixel) * qGreen(factor) / 255,
                      qBlue(pixel) * qBlue(factor) / 255, qAlpha(pixel) * qAlpha(factor) / 255);
}

void Desaturate(QImage& image) {
    for (QRgb& pixel : Pixels(image)) {
        const int grey = qGray(pixel);
        pixel = qRgba(grey, grey, grey, qAlpha(pixel));
    }
}

void Emboss(QImage& image, int radius) {
    constexpr float Highlight = 0.62f;
    constexpr float Shadow = 0.5f;
    const auto relief = BlurredCoverage(image, radius);
    const auto pixels = Pixels(image);
    const int width = image.width();
    // The outermost pixels are skipped because the slope reads all four neighbours.
    for (int y = 1; y + 1 < image.height(); ++y) {
        for (int at = y * width + 1; at < (y + 1) * width - 1; ++at) {
            if (qAlpha(pixels[at]) == 0) continue;
            const float slope =
                0.5f * (relief[at + 1] - relief[at - 1]) + 0.85f * (relief[at + width] - relief[at - width]);
            // Coverage that grows rightwards and downwards, as at an upper left edge, gives a
            // positive slope and so a highlight. A wider blur flattens the slope, which the factor
            // `radius` makes up for: 0.1 at radius 10 gives 0.7.
            const float light = std::clamp(slope * static_cast<float>(radius) * 0.7f, -1.f, 1.f);
            pixels[at] = Shade(pixels[at], light * (light > 0 ? Highlight : Shadow));
        }
    }
}

void AddGlow(QImage& image, const QColor& colour, int radius) {
    const auto coverage = BlurredCoverage(image, radius);
    QImage halo(image.size(), image.format());
    std::ranges::transform(coverage, Pixels(halo).begin(), [rgba = colour.rgba()](float share) {
        // The blur halves coverage at a straight edge, so it is boosted: 0.5 becomes 0.9, and from
        // about 0.56 the halo has the full alpha of `colour`.
        const int alpha =
            static_cast<int>(std::clamp(share * 1.8f, 0.f, 1.f) * static_cast<float>(qAlpha(rgba)));
        return qPremultiply(qRgba(qRed(rgba), qGreen(rgba), qBlue(rgba), alpha));
    });
    // The temporary painter ends with this statement, before `halo` is handed over.
    QPainter(&halo).drawImage(0, 0, image);
    image = halo;
}

QImage StretchBetweenCorners(const QImage& image, int border, QSize size) {
    const auto cuts = [border](int length) {
        // Corners shrink to half the length when they would overlap: a border of 10 in a length of
        // 12 gives cuts at 0, 6, 6 and 12, with an empty middle.
        const int corner = std::min(border, length / 2);
        return std::array{0, corner, length - corner, length};
    };
    const auto cell = [](const auto& xs, const auto& ys, int column, int row) {
        return QRect(xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]);
    };

    QImage stretched(size, image.format());
    QPainter painter(&stretched);
    // A new QImage is uninitialised, so the pieces have to replace its pixels, not blend with
    // them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const QRect from = cell(cuts(image.width()), cuts(image.height()), column, row);
            const QRect to = cell(cuts(size.width()), cuts(size.height()), column, row);
            // Where the corners meet, the line between them is what stretches.
            const QRect source(from.topLeft(), from.size().expandedTo({1, 1}));
            // Copying the piece out first keeps smooth scaling from mixing in pixels of its
            // neighbours.
            if (!to.isEmpty()) painter.drawImage(to, image.copy(source));
        }
    }
    return stretched;
}

} // namespace tessivar::filters
