#include <gtest/gtest.h>

#include <QPainter>

#include "battle/views/effects/SpriteBatch.h"
#include "support/ui/TestScreen.h"

namespace tessivar {
namespace {

constexpr QSize ScreenSize{320, 240};
const QColor Ground("#336699");

// A soft dot, so that filtering and opacity show.
QImage Dot(QColor colour) {
    QImage image(24, 24, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(QRectF(2, 2, 20, 20));
    return image;
}

// What the sprites should look like over the ground, painted directly.
QImage Expected(const std::vector<SpriteBatch::Sprite>& sprites, const QTransform& toScreen) {
    QImage picture(ScreenSize, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Ground);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const SpriteBatch::Sprite& sprite : sprites) {
        painter.setTransform(sprite.placement * toScreen);
        painter.setOpacity(sprite.opacity);
        const QRectF whole(QPointF(), sprite.image.size());
        painter.drawImage(whole.translated(-whole.center()), sprite.image);
    }
    return picture;
}

int Differing(const QImage& drawn, const QImage& expected) {
    const QImage a = drawn.convertToFormat(QImage::Format_ARGB32);
    const QImage b = expected.convertToFormat(QImage::Format_ARGB32);
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            differing += std::abs(qRed(p) - qRed(q)) > 2 || std::abs(qGreen(p) - qGreen(q)) > 2 ||
                         std::abs(qBlue(p) - qBlue(q)) > 2;
        }
    return differing;
}

// The batch draws its sprites and nothing else, also where the frame changed only in part: between sprites
// far apart, over the places that they have left and after the last has gone.
TEST(SpriteBatch, DrawsItsSpritesAndNothingElseAsTheyMove) {
    TestScreen test(1, ScreenSize);
    test.LoadQml("import Tessivar.BattleViews\n"
                 "Rectangle { color: '#336699'; anchors.fill: parent\n"
                 "    SpriteBatch { objectName: 'batch'; anchors.fill: parent } }");
    auto& batch = dynamic_cast<SpriteBatch&>(test.pilot.Expect("batch"));
    // The stage scales the scene to the screen.
    const QPointF origin = batch.mapToScene({0, 0});
    const QPointF across = batch.mapToScene({1, 0}) - origin, down = batch.mapToScene({0, 1}) - origin;
    const QTransform toScreen(across.x(), across.y(), down.x(), down.y(), origin.x(), origin.y());
    const QImage red = Dot(Qt::red), gold = Dot(QColor("#ffcc33"));
    // At a fraction of the batch's width and height, and about a twentieth of its width across.
    const auto at = [&](qreal x, qreal y, qreal turn, qreal scale) {
        scale *= batch.width() / 20 / 24;
        return QTransform::fromTranslate(x * batch.width(), y * batch.height())
            .rotate(turn)
            .scale(scale, scale);
    };
    const std::vector<std::vector<SpriteBatch::Sprite>> frames{
        {{red, at(0.1, 0.1, 0, 1), 1}, {gold, at(0.9, 0.9, 30, 1.5), 0.6f}},
        {{red, at(0.13, 0.15, 10, 1.2), 0.8f},
         {gold, at(0.5, 0.5, 45, 2), 1},
         {red, at(0.95, 0.15, 0, 0.5), 1}},
        {{gold, at(0.6, 0.8, 80, 1), 0.3f}},
        {},
    };
    for (std::size_t frame = 0; frame < frames.size(); ++frame) {
        batch.Clear();
        for (const SpriteBatch::Sprite& sprite : frames[frame])
            batch.Add(sprite);
        test.pilot.Step();
        EXPECT_EQ(Differing(test.screen.Draw(), Expected(frames[frame], toScreen)), 0) << "frame " << frame;
    }
}

} // namespace
} // namespace tessivar
