/*
 * Checks the texts and fonts that the game ships, read through the assets of a default test
 * runtime. One test compares the merged languages with each other, in keys and placeholders.
 * Another goes through the files one by one, because duplicates can no longer be seen after
 * merging. The last makes sure that each language names a font.
 */
#include "content/text/LocaleFile.h"
#include "content/text/LocaleFontConfig.h"
#include "support/runtime/TestRuntime.h"

#include <gmock/gmock.h>

#include <cctype>
#include <set>

namespace tessivar {
namespace {

// Collects the digit after each opening brace: "{1} to {0:N0}" gives 0 and 1. Being a set, it lets
// a translation reorder or repeat its placeholders.
std::set<char> PlaceholdersOf(std::string_view text) {
    std::set<char> indices;
    for (std::size_t at = 1; at < text.size(); ++at)
        if (text[at - 1] == '{' && std::isdigit(static_cast<unsigned char>(text[at])))
            indices.insert(text[at]);
    return indices;
}

TEST(ShippedTextsTest, BothLanguagesHaveTheSameKeysAndPlaceholders) {
    const TestRuntime runtime;
    const auto english = LoadLocaleFile("en");
    const auto korean = LoadLocaleFile("ko");
    // A broken file empties its language, which would make every key of the other look
    // untranslated below.
    ASSERT_THAT(runtime.errors, testing::IsEmpty());

    for (const auto& [key, text] : korean)
        EXPECT_TRUE(english.contains(key)) << "English lacks " << key;
    for (const auto& [key, text] : english) {
        if (const auto translation = korean.find(key); translation == korean.end())
            ADD_FAILURE() << "Korean lacks " << key;
        else
            EXPECT_EQ(PlaceholdersOf(text), PlaceholdersOf(translation->second)) << key;
    }
}

// Files are merged, so a key given twice would let one feature silently reword another.
TEST(ShippedTextsTest, EveryTextIsGivenOnceAndCanBeFilledIn) {
    const TestRuntime runtime;
    // Ten arguments cover the indices 0 to 9, the same single digits that PlaceholdersOf reads.
    const std::vector<FormatArg> arguments(10, FormatArg(1));
    for (const auto* folder : {"Locales/locale_en", "Locales/locale_ko"}) {
        // Starts anew for each folder, since the same key is expected once in each language.
        std::map<std::string, std::string> fileOfKey;
        for (const auto& file : runtime.assets.List(folder))
            for (const auto& [key, text] : ParseLocaleEntries(*runtime.assets.Read(file)).entries) {
                // emplace keeps an existing entry, so on a duplicate `first` still names the file
                // that gave the key first.
                const auto [first, isNew] = fileOfKey.emplace(key, file);
                EXPECT_TRUE(isNew) << key << " is in " << first->second << " and in " << file;
                EXPECT_TRUE(TryFormat(text, arguments)) << key << " in " << file;
            }
    }
}

TEST(ShippedTextsTest, BothLanguagesHaveAFont) {
    const TestRuntime runtime;
    const auto* fonts = LocaleFontConfig::Instance();
    ASSERT_TRUE(fonts);
    EXPECT_FALSE(fonts->koreanFont.empty() || fonts->englishFont.empty());
}

} // namespace
} // namespace tessivar
