#include "support/ui/TestScreen.h"

#include <QQuickItem>
#include <gtest/gtest.h>

namespace tessivar {
namespace {

struct Kit : testing::Test, TestScreen {
    int Taps(std::string_view name) { return pilot.Expect(name).property("taps").toInt(); }
};

TEST_F(Kit, ModalsAndPagesKeepTapsFromWhatIsBeneathButToastsDoNot) {
    const std::pair<std::string, int> covers[] = {
        {"Modal {}", 0}, {"Page {}", 0}, {"Toast { anchors.fill: parent; text: 'Hello' }", 2}};
    for (const auto& [cover, taps] : covers) {
        LoadQml("Item { TapArea { objectName: 'beneath'; property int taps; anchors.fill: parent; onClicked: "
                "taps++ }\n" +
                cover + " }");
        pilot.TapAt({640, 360});
        pilot.TapAt({30, 690});
        EXPECT_EQ(Taps("beneath"), taps) << cover;
    }
}

TEST_F(Kit, ATapOnAModalsWindowIsNotATapOnItsDim) {
    LoadQml("Item { Modal { objectName: 'modal'; property int taps; dim.onClicked: taps++ } }");
    pilot.TapAt({640, 360});
    EXPECT_EQ(Taps("modal"), 0);
    pilot.TapAt({30, 690});
    EXPECT_EQ(Taps("modal"), 1);
}

} // namespace
} // namespace tessivar
