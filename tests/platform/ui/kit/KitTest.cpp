#include "content/text/LocaleManager.h"
#include "support/ui/TestScreen.h"

#include <QFont>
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

TEST_F(Kit, ALabelWithItsOwnFontFollowsTheLanguage) {
    LoadQml("Item { LocalizedFontLabel { objectName: 'label'; text: 'A'; size: 40; adjustSize: true; "
            "koreanFontOverride: 'NanumMyeongjo' } }");
    const auto font = [&] { return pilot.Expect("label").property("font").value<QFont>(); };
    EXPECT_EQ(font().pixelSize(), 36);
    LocaleManager::Instance()->SetLocale(GameLanguage::Ko);
    EXPECT_EQ(font().pixelSize(), 40);
    EXPECT_EQ(font().family(), "NanumMyeongjo");
}

} // namespace
} // namespace tessivar
