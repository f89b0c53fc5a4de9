#include "content/text/LocaleManager.h"
#include "support/ui/TestScreen.h"
#include "ui/widgets/Widgets.h"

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
    LocaleManager::Instance().SetLocale(GameLanguage::Ko);
    EXPECT_EQ(font().pixelSize(), 40);
    EXPECT_EQ(font().family(), "NanumMyeongjo");
}

// 한글 in the 2-set layout as an input method sends it: what it commits, and what it goes on composing.
constexpr std::pair<const char*, const char*> TypingHangeul[] = {{"", "ㅎ"},   {"", "하"}, {"", "한"},
                                                                 {"한", "ㄱ"}, {"", "그"}, {"", "글"}};

TEST_F(Kit, AFieldsValueIsWhatThePlayerSeesWhileASyllableIsComposed) {
    LoadQml("Item { Item { objectName: 'form'; TextField { objectName: 'field' } } }");
    const TextField field(&pilot.Expect("field"));
    Owner owner;
    std::vector<std::string> seen;
    field.OnValueChanged(owner, [&](const std::string& value) {
        if (seen.empty() || seen.back() != value) seen.push_back(value);
    });
    pilot.Tap("field");
    for (const auto& [committed, composing] : TypingHangeul)
        screen.Type(QString::fromUtf8(committed), QString::fromUtf8(composing));
    EXPECT_EQ(seen, (std::vector<std::string>{"ㅎ", "하", "한", "한ㄱ", "한그", "한글"}));
    EXPECT_EQ(field.Item()->property("text").toString(), "한");

    // Backspace takes a letter off the syllable, then the syllable.
    screen.Type("", "그");
    screen.Type("", "");
    EXPECT_EQ(field.Value(), "한");
    // A syllable composed before the cursor goes in there.
    screen.Key(Qt::Key_Home);
    screen.Type("", "가");
    EXPECT_EQ(field.Value(), "가한");
    screen.Type("가");
    EXPECT_EQ(field.Value(), "가한");

    // A tap commits a syllable, and a Hangul engine that is reset for it sends the syllable once more.
    screen.Type("", "글");
    screen.Type("글");
    screen.Type("");
    screen.Type("글");
    EXPECT_EQ(field.Value(), "가글한");
    screen.Type("", "글");
    screen.Type("", "");
    screen.Type("글");
    EXPECT_EQ(field.Value(), "가글글한");

    // Once hidden, the field no longer takes what is typed.
    pilot.Expect("form").setVisible(false);
    screen.Type("x");
    EXPECT_EQ(field.Value(), "가글글한");
}

} // namespace
} // namespace tessivar
