/*
 * Checks how texts and fonts follow the language, using small locale files put into a test runtime
 * in place of the shipped ones. The static Loc calls answer through the LocaleManager alive in
 * that runtime, so tests that need a language wake one first, while the broken-file test calls the
 * loader directly. Problems are read back from the runtime's recorded warnings and errors. The
 * last test brings its own runtime with a data folder, because it has to look at the preferences
 * on disk.
 */
#include "content/text/Loc.h"
#include "content/text/LocaleFontConfig.h"
#include "content/text/LocaleManager.h"
#include "support/runtime/TemporaryFolder.h"
#include "support/runtime/TestRuntime.h"

#include <gmock/gmock.h>

namespace tessivar {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class LocaleTest : public testing::Test {
protected:
    LocaleTest() {
        runtime.assets = Assets("");
        runtime.assets.Put("Locales/locale_ko/a.json", R"({"entries": [
            {"key": "hello", "value": "안녕"}, {"key": "only.ko", "value": "한국어"}]})");
        // Both English files give "hello" and the tests expect "Hello" from b.json, so the later
        // file wins the merge. "score" is in English alone and "only.ko" in Korean alone, which
        // the missing-key test relies on.
        runtime.assets.Put("Locales/locale_en/a.json", R"({"entries": [
            {"key": "hello", "value": "Overridden"}, {"key": "score", "value": "{1} to {0:N0}"}]})");
        runtime.assets.Put("Locales/locale_en/b.json",
                           R"({"entries": [{"key": "hello", "value": "Hello"}]})");
    }

    LocaleManager& Wake(GameLanguage byDefault) {
        return runtime.scenes.Persistent().Add<LocaleManager>(byDefault);
    }

    TestRuntime runtime;
};

TEST_F(LocaleTest, WithoutAManagerKeysStandForThemselves) {
    EXPECT_EQ(Loc::Get("hello"), "hello");
    EXPECT_EQ(Loc::Format("a{0}", 1), "a{0}");
    EXPECT_EQ(Loc::GetOr("hello", "fallback"), "fallback");
    EXPECT_EQ(Loc::Code(), "ko");
    EXPECT_THAT(runtime.warnings, IsEmpty());
}

TEST_F(LocaleTest, AStoredLanguageWinsOverTheDefaultIfItIsKnown) {
    using enum GameLanguage;
    // A known stored code beats the default: "en" over Ko gives En. "fr" is not known, so the
    // default En stands.
    for (const auto& [stored, byDefault, expected] :
         {std::tuple{"", Ko, Ko}, {"", En, En}, {"en", Ko, En}, {"ko", En, Ko}, {"fr", En, En}}) {
        runtime.preferences.SetString(LocaleManager::LOCALE_PREF_KEY, stored);
        auto& manager = Wake(byDefault);
        EXPECT_EQ(Loc::Lang(), expected) << stored;
        // Waking only reads the preference; even the unknown "fr" is left as it was stored.
        EXPECT_EQ(runtime.preferences.GetString(LocaleManager::LOCALE_PREF_KEY), stored);
        // Without this the next manager would be the second one and give way, and the loop would
        // go on testing the first row's language.
        manager.Destroy();
    }
}

TEST_F(LocaleTest, ASecondManagerGivesWay) {
    const auto& first = Wake(GameLanguage::En);
    EXPECT_TRUE(Wake(GameLanguage::Ko).IsDestroyed());
    EXPECT_EQ(Loc::M(), &first);
}

TEST_F(LocaleTest, MissingKeysAreReturnedLoggedAndListed) {
    auto& manager = Wake(GameLanguage::En);
    EXPECT_EQ(Loc::Get("hello"), "Hello");
    EXPECT_EQ(Loc::Get("hello", "ko"), "안녕");
    // Korean has no "score", so the text of the current language, English, comes back, and no key
    // is listed as missing.
    EXPECT_EQ(Loc::Get("score", "ko"), "{1} to {0:N0}");
    EXPECT_EQ(Loc::Get(""), "");
    EXPECT_EQ(Loc::GetOr("only.ko", "fallback"), "fallback");
    EXPECT_THAT(manager.MissingKeys(), IsEmpty());

    EXPECT_EQ(Loc::Get("only.ko"), "only.ko");
    // An unknown code selects Korean, as the "ko:score" entry below shows. "score" has no Korean
    // text, so Format returns the bare key and leaves its arguments unused.
    manager.SetLocale("anything else");
    EXPECT_EQ(Loc::Format("score", 1, 2), "score");
    EXPECT_THAT(runtime.warnings,
                ElementsAre("[Locale] Missing 'en' key: only.ko", "[Locale] Missing key: score"));
    EXPECT_THAT(manager.MissingKeys(), ElementsAre("en:only.ko", "ko:score"));
}

TEST_F(LocaleTest, ATextThatDoesNotFitItsArgumentsStaysUnfilled) {
    Wake(GameLanguage::En);
    // {1} takes the second argument and {0:N0} groups the thousands of the first. With 1200 alone,
    // {1} has nothing to take, so the raw text is returned and an error is logged.
    EXPECT_EQ(Loc::Format("score", 1200, "Up"), "Up to 1,200");
    EXPECT_EQ(Loc::Format("score", 1200), "{1} to {0:N0}");
    EXPECT_THAT(runtime.errors,
                ElementsAre("[Locale] Format error for key 'score': '{1} to {0:N0}' with 1 args"));
}

TEST_F(LocaleTest, ABrokenFileEmptiesItsLanguageAndIsNamed) {
    for (const auto* broken :
         {"{", "[]", R"({"entries": 3})", R"({"entries": [{"key": "k", "value": 1}]})"}) {
        runtime.assets.Put("Locales/locale_en/b.json", broken);
        // ElementsAre demands exactly one error, so those of the previous round have to go first.
        runtime.errors.clear();
        // a.json is still intact here, yet none of its entries survive: one bad file empties the
        // whole language.
        EXPECT_THAT(LoadLocaleFile("en"), IsEmpty()) << broken;
        EXPECT_THAT(runtime.errors, ElementsAre(HasSubstr("Parse error for 'en': Locales/locale_en/b.json")));
    }
    EXPECT_THAT(LoadLocaleFile("fr"), IsEmpty());
    EXPECT_TRUE(runtime.Logged("Locales/locale_fr"));
}

TEST_F(LocaleTest, FontsFollowTheLanguage) {
    auto& manager = Wake(GameLanguage::En);
    EXPECT_EQ(LocaleFontConfig::Instance(), nullptr);

    // The null result above is not remembered: once the asset exists, the next call finds it.
    runtime.assets.Put("LocaleFontConfig.json",
                       R"({"koreanFont": "Gothic", "englishFont": "Sans", "englishSizeMultiplier": 0.9})");
    const auto* config = LocaleFontConfig::Instance();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->GetCurrentFont(), "Sans");
    EXPECT_FLOAT_EQ(config->GetCurrentSizeMultiplier(), 0.9f);

    manager.SetLocale(GameLanguage::Ko);
    EXPECT_EQ(config->GetCurrentFont(), "Gothic");
    // The same config object answers for the new language. The JSON gives no Korean multiplier, so
    // it is 1.
    EXPECT_EQ(config->GetCurrentSizeMultiplier(), 1);
}

TEST(LocaleChangeTest, OnlyARealChangeIsSavedAndThenAnnounced) {
    // Declared before the runtime so that the folder outlives it.
    const TemporaryFolder folder;
    TestRuntime runtime(1, folder.Path());
    std::vector<std::string> savedWhenAnnounced;
    LocaleManager::OnLocaleChanged().Subscribe(runtime.root, [&] {
        // Opens the file afresh at the moment of the announcement, so the recorded value proves
        // that saving came first.
        const Preferences onDisk(folder.Path() + "/preferences.json");
        savedWhenAnnounced.push_back(onDisk.GetString(LocaleManager::LOCALE_PREF_KEY));
    });
    auto& manager = runtime.scenes.Persistent().Add<LocaleManager>();

    // Korean is already the language, so nothing is saved. Of the three calls only "en" is a
    // change, hence the single announcement.
    manager.SetLocale(GameLanguage::Ko);
    EXPECT_FALSE(runtime.preferences.HasKey(LocaleManager::LOCALE_PREF_KEY));
    manager.SetLocale("en");
    manager.SetLocale(GameLanguage::En);
    EXPECT_THAT(savedWhenAnnounced, ElementsAre("en"));
}

} // namespace
} // namespace tessivar
