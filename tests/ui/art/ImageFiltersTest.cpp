/*
 * Checks StretchBetweenCorners on a picture that has no middle to stretch.
 */
#include "ui/art/ImageFilters.h"

#include <gtest/gtest.h>

namespace tessivar {
namespace {

TEST(ImageFiltersTest, APictureWhoseCornersMeetStretchesWithoutAGap) {
    const auto red = [](QSize size) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::red);
        return image;
    };
    // Two corners of 4 use up the whole side of 8.
    EXPECT_TRUE(filters::StretchBetweenCorners(red({8, 8}), 4, {20, 14}) == red({20, 14}));
}

} // namespace
} // namespace tessivar
