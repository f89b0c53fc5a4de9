#include "platform/runtime/Format.h"
#include "support/ui/TestScreen.h"
#include "ui/art/ArtProvider.h"

#include <QPainter>
#include <QQmlEngine>
#include <QQuickItem>

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

namespace tessivar {
namespace {

struct RasterItemTest : testing::Test, TestScreen {};

// Hidden pictures give their pixels back; the frame that shows them again must not wait for them.
TEST_F(RasterItemTest, AHiddenPictureIsPaintedAgainForTheFrameThatShowsIt) {
    LoadQml(R"(Item {
        Item {
            objectName: "page"
            Picture { objectName: "picture"; sprite: "UI/Window"; width: 300; height: 200; property int paints
                      onPainted: paints++ }
            Box { objectName: "box"; x: 400; width: 300; height: 200; color: "teal"; radius: 20
                  borderColor: "white"; property int paints; onPainted: paints++ }
        }
    })");
    pilot.Step();
    const QImage shown = screen.Draw();
    QQuickItem& page = pilot.Expect("page");

    page.setVisible(false);
    pilot.Step();
    EXPECT_NE(screen.Draw(), shown);
    page.setVisible(true);
    pilot.Step();
    EXPECT_EQ(screen.Draw(), shown);
    for (const char* name : {"picture", "box"})
        EXPECT_EQ(pilot.Expect(name).property("paints").toInt(), 2) << name;
}

// A cropped picture is painted only where it shows, and must show just what the whole one would there,
// mirrored or not, also once its box has narrowed and it shows less of the same picture, and once it has
// widened beyond what was painted, to within the rounding of painting a part on its own. Every side falls on
// whole pixels at the test screen's scale of 2/3.
TEST_F(RasterItemTest, ACroppedPictureShowsTheMiddleOfTheWholeOne) {
    LoadQml(R"(Item {
        property real wide: 210
        Repeater {
            model: [false, true]
            Item {
                required property bool modelData
                required property int index
                x: 300 * index
                Picture { objectName: "crop" + index; width: wide; height: 300; sprite: "Elements/Backgrounds/Fire"
                          fillMode: Picture.Crop; mirror: modelData }
                Item {
                    objectName: "whole" + index; y: 360; width: wide; height: 300; clip: true
                    Picture { anchors.centerIn: parent; width: 480; height: 300; sprite: "Elements/Backgrounds/Fire"
                              fillMode: Picture.Stretch; mirror: modelData }
                }
            }
        }
    })");
    const auto check = [&] {
        pilot.Step();
        const QImage screenshot = screen.Draw();
        const auto picture = [&](const std::string& name) {
            const QQuickItem& item = pilot.Expect(name);
            return screenshot.copy(item.mapRectToScene(item.boundingRect()).toRect());
        };
        for (const char* index : {"0", "1"}) {
            const QImage cut = picture(std::string("crop") + index),
                         whole = picture(std::string("whole") + index);
            ASSERT_EQ(cut.size(), whole.size());
            int worst = 0;
            for (int y = 0; y < cut.height(); ++y)
                for (int x = 0; x < cut.width(); ++x)
                    for (const int shift : {0, 8, 16})
                        worst = std::max(worst, std::abs(int((cut.pixel(x, y) >> shift) & 0xff) -
                                                         int((whole.pixel(x, y) >> shift) & 0xff)));
            EXPECT_LE(worst, 2) << index;
        }
    };
    check();
    for (const int wide : {204, 216}) {
        pilot.Expect("crop0").parentItem()->parentItem()->setProperty("wide", wide);
        check();
    }
}

// A picture that stands upright at its own scale is copied from what was painted, pixel for pixel, at the
// test screen's scale of 2/3 too, where the renderer's single precision leaves its scale a hair away from
// one.
TEST_F(RasterItemTest, APictureAtItsOwnScaleIsCopiedPixelForPixel) {
    LoadQml(R"(Rectangle {
        anchors.fill: parent
        color: "black"
        Picture { objectName: "picture"; x: 30; y: 45; width: 480; height: 300; sprite: "Elements/Backgrounds/Fire"
                  fillMode: Picture.Stretch }
    })");
    pilot.Step();
    const QImage screenshot = screen.Draw().convertToFormat(QImage::Format_RGB32);
    const QQuickItem& item = pilot.Expect("picture");
    const QRect area = item.mapRectToScene(item.boundingRect()).toRect();
    auto& art = dynamic_cast<ArtProvider&>(*qmlEngine(&item)->imageProvider(ArtProvider::Name));
    QImage painted(area.size(), QImage::Format_RGB32);
    painted.fill(Qt::black);
    QPainter(&painted).drawImage(0, 0, art.Render("Elements/Backgrounds/Fire", area.size()));
    EXPECT_EQ(screenshot.copy(area), painted);
}

// Boxes that look alike share a picture, so each way in which two can differ must still show.
TEST_F(RasterItemTest, ABoxThatDiffersInAnyWayHasAPictureOfItsOwn) {
    constexpr const char* Reference = "color: 'teal'; borderColor: 'white'; radius: 20; shading: 0.5";
    const char* const looks[] = {
        Reference,
        "color: 'navy'; borderColor: 'white'; radius: 20; shading: 0.5",
        "color: 'teal'; borderColor: 'gold'; radius: 20; shading: 0.5",
        "color: 'teal'; borderColor: 'white'; borderWidth: 5; radius: 20; shading: 0.5",
        "color: 'teal'; borderColor: 'white'; radius: 40; shading: 0.5",
        "color: 'teal'; borderColor: 'white'; radius: 20; shading: 1"};
    std::string qml = "Item {\n";
    for (int index = 0; index < std::ssize(looks); ++index)
        qml += Format("Box {{ objectName: 'box{0}'; x: {1}; y: 150; width: 210; height: 150; {2} }}\n", index,
                      300 * index, looks[index]);
    LoadQml(qml +
            Format("Box {{ objectName: 'twin'; y: 450; width: 210; height: 150; {0} }}\n}}", Reference));
    pilot.Step();
    const QImage screenshot = screen.Draw();
    const auto picture = [&](const std::string& name) {
        const QQuickItem& box = pilot.Expect(name);
        return screenshot.copy(box.mapRectToScene(box.boundingRect()).toRect());
    };

    EXPECT_EQ(picture("twin"), picture("box0"));
    for (int index = 1; index < std::ssize(looks); ++index)
        EXPECT_NE(picture(Format("box{0}", index)), picture("box0")) << looks[index];
}

} // namespace
} // namespace tessivar
