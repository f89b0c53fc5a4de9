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

} // namespace
} // namespace tessivar
