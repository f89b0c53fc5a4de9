/*
 * Checks the pictures that ArtProvider hands out: their sizes, the effect of options in an id, and
 * which requests share an image. The tests ask through requestImage, Render or Stretched and
 * compare either pixels or QImage::cacheKey. Copies of one image have the same key, while an image
 * painted anew has another, so keys prove sharing where equal pixels could not.
 */
#include "ui/art/ArtProvider.h"

#include "support/runtime/TestRuntime.h"
#include "ui/art/ImageFilters.h"

#include <algorithm>
#include <cstdlib>

#include <gtest/gtest.h>

namespace tessivar {
namespace {

struct ArtProviderTest : testing::Test {
    // An empty QSize is invalid, which asks for the sprite at its natural size.
    QImage Request(const QString& id, QSize size = {64, 64}) { return art.requestImage(id, nullptr, size); }

    TestRuntime runtime;
    ArtProvider art;
};

TEST_F(ArtProviderTest, KeepsASpritesShapeWithinTheRequestedSize) {
    EXPECT_EQ(Request("UI/Pack", {}).size(), QSize(300, 425));
    // A side of zero is left free and follows from the other: 425 * 60 / 300 = 85.
    EXPECT_EQ(Request("UI/Pack", {60, 0}).size(), QSize(60, 85));
    // The tighter side decides, also when scaling up: 850 / 425 = 2, so the width is 2 * 300 = 600
    // and not 900.
    EXPECT_EQ(Request("UI/Pack", {900, 850}).size(), QSize(600, 850));
    EXPECT_TRUE(Request("UI/Nothing").isNull());
    EXPECT_EQ(Request("Icons/cog@Gold?glow=ffffff", {1, 1}).size(), QSize(1, 1));
}

TEST_F(ArtProviderTest, OptionsChangeThePictureAndLeaveTheCachedOneAlone) {
    const auto middle = [this](const char* id) { return Request(id).pixelColor(32, 32); };
    EXPECT_EQ(middle("Icons/plain-circle?tint=ff8000"), QColor("#ff8000"));
    // Asked after the tinted one, so a tint painted into the cached original would show here.
    EXPECT_EQ(middle("Icons/plain-circle"), QColor("#ffffff"));
    EXPECT_EQ(middle("Icons/plain-circle@Fire?greyscale").saturation(), 0);
    EXPECT_GT(middle("Icons/plain-circle@Fire").saturation(), 128);
    EXPECT_GT(middle("UI/Knob@Sapphire").blue(), middle("UI/Knob@Ruby").blue());

    const QColor halo = Request("Icons/plain-circle?glow=00ff00", {200, 200}).pixelColor(100, 18);
    EXPECT_GT(halo.alpha(), 0);
    // rgb() leaves out alpha, so a half-transparent halo is compared by its colour alone.
    EXPECT_EQ(halo.rgb(), QColor("#00ff00").rgb());
}

TEST_F(ArtProviderTest, AllThatShowAPictureShareOneCopyOfIt) {
    // Holding these two images is what counts as showing them. The loop below asks for 100 squares
    // with sides from 301 to 697 in steps of 4, which skips 400, so it cannot refresh either by
    // accident.
    const QImage plain = Request("UI/Window", {400, 400});
    const QImage tinted = Request("UI/Window?tint=ff8000", {400, 400});
    // Far more than is ever kept of pictures that nothing shows.
    for (int side = 300; side < 700; side += 4)
        Request("UI/Window", {side + 1, side + 1});

    EXPECT_EQ(Request("UI/Window", {400, 400}).cacheKey(), plain.cacheKey());
    EXPECT_EQ(Request("UI/Window?tint=ff8000", {400, 400}).cacheKey(), tinted.cacheKey());
    EXPECT_NE(tinted.cacheKey(), plain.cacheKey());
}

TEST_F(ArtProviderTest, ForgettingDropsOnlyThePicturesThatNothingShows) {
    const QImage shown = Request("UI/Window", {400, 400});
    // Keeps the key and lets the image go at the end of the statement, so nothing shows this
    // picture from here on.
    const qint64 unshown = Request("UI/Pack", {300, 425}).cacheKey();
    EXPECT_EQ(Request("UI/Pack", {300, 425}).cacheKey(), unshown);

    art.ForgetUnshown();
    EXPECT_EQ(Request("UI/Window", {400, 400}).cacheKey(), shown.cacheKey());
    EXPECT_NE(Request("UI/Pack", {300, 425}).cacheKey(), unshown);
}

// A part is painted on its own, shifted by whole pixels; it may differ from the whole picture's pixels only
// by the rounding of one level.
TEST_F(ArtProviderTest, APartOfAPictureIsPaintedAsTheWholeShowsIt) {
    const struct {
        const char* sprite;
        SpriteFinish finish;
    } cases[] = {{"Elements/Backgrounds/Fire", {}},
                 {"Elements/Backgrounds/Water", {QColor("#ff8000"), Qt::transparent, true}},
                 {"Icons/cog@Gold", {}},
                 {"Icons/cog@Gold", {Qt::white, QColor("#80ffffff")}}};
    const QSize size(300, 200);
    const QRect part(70, 30, 130, 150);
    for (const auto& [sprite, finish] : cases) {
        const QImage whole = art.Render(sprite, size, finish).copy(part);
        const QImage cut = art.Render(sprite, size, finish, part);
        // Must stop the test on a mismatch, as the loops index both images by the size of the cut.
        ASSERT_EQ(cut.size(), part.size()) << sprite;
        int worst = 0;
        for (int y = 0; y < cut.height(); ++y)
            for (int x = 0; x < cut.width(); ++x) {
                const QRgb a = whole.pixel(x, y), b = cut.pixel(x, y);
                // One shift for each of blue, green, red and alpha.
                for (const int shift : {0, 8, 16, 24})
                    worst = std::max(worst, std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)));
            }
        EXPECT_LE(worst, 1) << sprite;
    }
    // The part starts at x = 400, beyond the width of 300, so there is nothing to paint.
    EXPECT_TRUE(art.Render("Icons/cog@Gold", size, {}, {400, 0, 10, 10}).isNull());
}

// Boxes of a screen stretched from one drawing, as a row of tiles is, share one picture.
TEST_F(ArtProviderTest, AStretchedPictureIsSharedAtEachSize) {
    const QImage tile = art.Stretched("UI/Window", {320, 320}, 72, {500, 300});
    // Compares pixels, since the direct call makes an image with a key of its own.
    EXPECT_EQ(tile, filters::StretchBetweenCorners(art.Render("UI/Window", {320, 320}), 72, {500, 300}));
    EXPECT_EQ(art.Stretched("UI/Window", {320, 320}, 72, {500, 300}).cacheKey(), tile.cacheKey());
    EXPECT_NE(art.Stretched("UI/Window", {320, 320}, 72, {501, 300}).cacheKey(), tile.cacheKey());
    EXPECT_NE(art.Stretched("UI/Window", {320, 320}, 40, {500, 300}), tile);
    EXPECT_NE(art.Stretched("UI/Window", {320, 320}, 72, {500, 300}, {QColor("#ff8000")}), tile);
}

TEST_F(ArtProviderTest, StretchingKeepsTheCornersAndLeavesNoGap) {
    const QImage window = Request("UI/Window", {});
    const QImage wide = filters::StretchBetweenCorners(window, 72, {901, 333});
    EXPECT_EQ(wide.copy(901 - 72, 333 - 72, 72, 72), window.copy(320 - 72, 320 - 72, 72, 72));
    // Row 160 lies between the corners, and the columns cross both seams, at 72 and at 901 - 72 =
    // 829.
    for (int x = 20; x < 880; ++x)
        ASSERT_EQ(wide.pixelColor(x, 160).alpha(), 255) << x;
}

} // namespace
} // namespace tessivar
