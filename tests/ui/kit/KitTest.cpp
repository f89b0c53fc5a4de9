/*
 * Checks the widgets shared by the screens: which covers let taps through, how fonts and keyed
 * texts follow the language, and what a text field reports while an input method composes. Each
 * test loads a small QML scene, drives it with taps, typed text or a change of locale, and reads
 * properties back from items found by objectName. Some changes are applied at once and others in a
 * later frame, so where a test calls Step matters.
 */
#include "content/text/Loc.h"
#include "content/text/LocaleManager.h"
#include "platform/runtime/SceneManager.h"
#include "support/ui/TestScreen.h"
#include "ui/scene/FontSwitcher.h"
#include "ui/scene/Stage.h"
#include "ui/widgets/Widgets.h"

#include <QFont>
#include <QQuickItem>
#include <gtest/gtest.h>

namespace tessivar {
namespace {

struct Kit : testing::Test, TestScreen {
    int Taps(std::string_view name) { return pilot.Expect(name).property("taps").toInt(); }
    // Shown or not.
    QQuickItem& Item(std::string_view name) {
        // Searches the whole scene layer, so that hidden items can be inspected as well.
        auto* item = host.GetStage().SceneLayer().findChild<QQuickItem*>(ToQt(name));
        if (!item) throw std::runtime_error(std::string(name) + " is missing");
        return *item;
    }
};

TEST_F(Kit, ModalsAndPagesKeepTapsFromWhatIsBeneathButToastsDoNot) {
    // The number is how many of the two taps below must reach the area beneath the cover.
    const std::pair<std::string, int> covers[] = {
        {"Modal {}", 0}, {"Page {}", 0}, {"Toast { anchors.fill: parent; text: 'Hello' }", 2}};
    for (const auto& [cover, taps] : covers) {
        // The tap area is declared before the cover, which therefore lies above it and is offered
        // the taps first.
        LoadQml("Item { TapArea { objectName: 'beneath'; property int taps; anchors.fill: parent; onClicked: "
                "taps++ }\n" +
                cover + " }");
        pilot.TapAt({640, 360});
        // Lands near a corner, outside a modal's window, so the modal's dim is tried as well as
        // its middle.
        pilot.TapAt({30, 690});
        EXPECT_EQ(Taps("beneath"), taps) << cover;
    }
}

TEST_F(Kit, ATapOnAModalsWindowIsNotATapOnItsDim) {
    LoadQml("Item { Modal { objectName: 'modal'; property int taps; dim.onClicked: taps++ } }");
    pilot.TapAt({640, 360});
    EXPECT_EQ(Taps("modal"), 0);
    pilot.TapAt({30, 690});
    // The count is still 1 after two taps: the one in the middle hit the window, the one near the
    // corner the dim.
    EXPECT_EQ(Taps("modal"), 1);
}

struct Fonts : Kit {
    Fonts() {
        // Put in place before a test loads its scene, so that the scene finds these families and
        // the multiplier.
        runtime.assets.Put(
            "LocaleFontConfig.json",
            R"({"koreanFont": "Gothic", "englishFont": "Sans", "englishSizeMultiplier": 0.9})");
    }
    QFont Font(std::string_view name) { return Item(name).property("font").value<QFont>(); }
    std::string Family(std::string_view name) { return Font(name).family().toStdString(); }
    FontSwitcher& Switcher() { return *FindComponent<FontSwitcher>(); }
};

TEST_F(Fonts, TheSwitcherPutsTheLanguagesFontOnEveryTextButThoseWithTheirOwn) {
    LoadQml("Item { Label { objectName: 'label'; text: 'A' } Text { objectName: 'text'; text: 'B' } "
            "Item { visible: false; TextField { objectName: 'hidden' } } "
            "LocalizedFontLabel { objectName: 'own'; text: 'C'; englishFontOverride: 'Serif' } "
            "LocalizedFontLabel { objectName: 'configured'; text: 'D' } }");
    for (const auto* name : {"label", "text", "hidden", "configured"})
        EXPECT_EQ(Family(name), "Sans") << name;
    // An English override wins over the switcher in English. It says nothing about Korean, so the
    // same label takes Gothic further down.
    EXPECT_EQ(Family("own"), "Serif");

    LocaleManager::Instance().SetLocale(GameLanguage::Ko);
    for (const auto* name : {"label", "text", "hidden", "configured"})
        EXPECT_EQ(Family(name), "Gothic") << name;
    EXPECT_EQ(Family("own"), "Gothic");

    // A scene's texts take the font a frame after it loads, and keep their sizes; other frames leave them.
    runtime.scenes.Load("Inline");
    pilot.Step();
    // Spoils the font on purpose, so that the next step shows whether the switcher has acted
    // again. Size 17 tells whether it replaces the family alone.
    const auto setOther = [&] { Item("text").setProperty("font", QFont("Other", 17)); };
    setOther();
    pilot.Step();
    EXPECT_EQ(Family("text"), "Gothic");
    EXPECT_EQ(Font("text").pointSize(), 17);
    setOther();
    pilot.Step();
    // The one pass after loading is over, so a font set later is left as it is.
    EXPECT_EQ(Family("text"), "Other");

    auto& switcher = Switcher();
    // Turns both exceptions around: hidden texts are now passed over, and labels with their own
    // font are included.
    switcher.includeInactive = false;
    switcher.skipLocalizedFont = false;
    Item("hidden").setProperty("font", QFont("Other"));
    Item("own").setProperty("font", QFont("Other"));
    // Of the five texts the hidden field is left out, which leaves label, text, own and
    // configured.
    EXPECT_EQ(switcher.SwitchAllFonts(), 4);
    EXPECT_EQ(Family("hidden"), "Other");
    EXPECT_EQ(Family("own"), "Gothic");
}

TEST_F(Fonts, ALabelWithItsOwnFontFollowsTheLanguageWithoutCompounding) {
    LoadQml("Item { LocalizedFontLabel { objectName: 'label'; text: 'A'; size: 40; adjustSize: true; "
            "koreanFontOverride: 'NanumMyeongjo' } }");
    // 40 * 0.9 = 36 for English.
    EXPECT_EQ(Font("label").pixelSize(), 36);
    EXPECT_EQ(Family("label"), "Sans");
    LocaleManager::Instance().SetLocale(GameLanguage::Ko);
    EXPECT_EQ(Font("label").pixelSize(), 40);
    EXPECT_EQ(Family("label"), "NanumMyeongjo");
    LocaleManager::Instance().SetLocale(GameLanguage::En);
    // Worked out from the given size of 40 again; scaling what was there after the first switch
    // would go on shrinking the text.
    EXPECT_EQ(Font("label").pixelSize(), 36);
}

TEST_F(Kit, AKeyedTextFollowsTheLanguageWhileItShows) {
    // The titled label is visible only if it has a text. If a key waited for the label to show,
    // its text would stay empty and the label would stay hidden for good.
    LoadQml(
        "Item { Label { objectName: 'shown'; textKey: 'kit.cancel' } "
        "Label { objectName: 'hidden'; visible: false; textKey: 'kit.cancel' } Text { objectName: 'text' } "
        "Label { objectName: 'titled'; visible: text !== ''; textKey: 'kit.cancel' } }");
    const auto text = [&](std::string_view name) { return Item(name).property("text").toString(); };
    const auto english = ToQt(Loc::Get("kit.cancel"));
    EXPECT_EQ(text("shown"), english);
    EXPECT_EQ(text("hidden"), english) << "a key is shown as it is given, for what hangs on the text";
    EXPECT_TRUE(Item("titled").isVisible());

    // Wraps a plain Text item, which gains a key in this way without being a Label in QML.
    const Label plain(&Item("text"));
    plain.SetKey("kit.confirm");
    EXPECT_EQ(text("text"), ToQt(Loc::Get("kit.confirm")));

    LocaleManager::Instance().SetLocale(GameLanguage::Ko);
    const auto korean = ToQt(Loc::Get("kit.cancel"));
    // If both languages had the same word, the comparisons below would prove nothing.
    ASSERT_NE(korean, english);
    EXPECT_EQ(text("shown"), korean);
    // A hidden label keeps its old text through the change of language and catches up when it is
    // shown.
    EXPECT_EQ(text("hidden"), english);
    EXPECT_EQ(text("text"), ToQt(Loc::Get("kit.confirm")));
    Item("hidden").setVisible(true);
    EXPECT_EQ(text("hidden"), korean);

    // A text given as it stands is no longer translated.
    plain.SetText("As it stands");
    // The key was dropped by SetText, so this change of language must leave the text alone while
    // the keyed label follows.
    LocaleManager::Instance().SetLocale(GameLanguage::En);
    EXPECT_EQ(text("text"), "As it stands");
    EXPECT_EQ(text("shown"), english);
}

// 한글 in the 2-set layout as an input method sends it: what it commits, and what it goes on composing.
constexpr std::pair<const char*, const char*> TypingHangeul[] = {{"", "ㅎ"},   {"", "하"}, {"", "한"},
                                                                 {"한", "ㄱ"}, {"", "그"}, {"", "글"}};

// The value is the committed text with the syllable being composed put in at the cursor, whereas
// the item's text property holds the committed part alone.
TEST_F(Kit, AFieldsValueIsWhatThePlayerSeesWhileASyllableIsComposed) {
    LoadQml("Item { Item { objectName: 'form'; TextField { objectName: 'field' } } }");
    const TextField field(&pilot.Expect("field"));
    Owner owner;
    std::vector<std::string> seen;
    field.OnValueChanged(owner, [&](const std::string& value) {
        // Records a value once if it is reported several times in a row, so the test fixes the
        // order of values and not the number of calls.
        if (seen.empty() || seen.back() != value) seen.push_back(value);
    });
    // Gives the field the focus, without which it would not receive what is typed.
    pilot.Tap("field");
    for (const auto& [committed, composing] : TypingHangeul)
        screen.Type(QString::fromUtf8(committed), QString::fromUtf8(composing));
    // At the fourth entry 한 is committed while ㄱ is composed, which reads as 한ㄱ.
    EXPECT_EQ(seen, (std::vector<std::string>{"ㅎ", "하", "한", "한ㄱ", "한그", "한글"}));
    EXPECT_EQ(field.Item()->property("text").toString(), "한");

    // Backspace takes a letter off the syllable, then the syllable.
    screen.Type("", "그");
    // Empty composition with nothing committed removes the syllable, and only the committed 한
    // remains.
    screen.Type("", "");
    EXPECT_EQ(field.Value(), "한");
    // A syllable composed before the cursor goes in there.
    screen.Key(Qt::Key_Home);
    screen.Type("", "가");
    EXPECT_EQ(field.Value(), "가한");
    screen.Type("가");
    // Committing turns the composed syllable into text, so what the player sees does not change.
    EXPECT_EQ(field.Value(), "가한");

    // A tap commits a syllable, and a Hangul engine that is reset for it sends the syllable once more.
    screen.Type("", "글");
    screen.Type("글");
    screen.Type("");
    // The repeat that must be ignored: 글 was committed just before and nothing has been composed
    // since.
    screen.Type("글");
    EXPECT_EQ(field.Value(), "가글한");
    screen.Type("", "글");
    screen.Type("", "");
    screen.Type("글");
    // Here 글 was composed anew before it was committed, so it counts as typed again and a second
    // one appears.
    EXPECT_EQ(field.Value(), "가글글한");

    // Once hidden, the field no longer takes what is typed.
    pilot.Expect("form").setVisible(false);
    screen.Type("x");
    EXPECT_EQ(field.Value(), "가글글한");
}

} // namespace
} // namespace tessivar
