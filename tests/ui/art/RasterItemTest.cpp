#include "platform/runtime/Format.h"
#include "support/ui/TestScreen.h"

#include <QQuickItem>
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
