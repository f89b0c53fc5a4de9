/*
 * Checks how sprite paths turn into figure and palette recipes, and how broken manifests are
 * reported. The path and card tests build the manifest without a folder once a TestRuntime exists,
 * while the malformed cases build it over a temporary folder they write themselves. The last test
 * holds the figure index against a full JSON parse of the icon package.
 */
#include "content/art/ArtManifest.h"

#include "content/cards/CardContent.h"
#include "platform/runtime/Enum.h"
#include "support/runtime/TemporaryFolder.h"
#include "support/runtime/TestRuntime.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <set>

namespace tessivar {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(ArtManifest, ResolvesEveryKindOfPathAndNothingElse) {
    TestRuntime runtime;
    const ArtManifest art;
    for (const char* path :
         {"Rewards/Gold", "Rewards/Gold@Silver", "Icons/cog", "Icons/cog@Fire", "UI/Emblem"})
        EXPECT_TRUE(art.Contains(path)) << path;
    // The part after the @ has to name a known palette, so Icons/cog@Plaid fails although
    // Icons/cog passes. Paths are not normalised: UI/../UI/Emblem is refused although UI/Emblem
    // resolves.
    for (const char* path :
         {"", "Icons/", "Icons/no-such-figure", "Icons/cog@Plaid", "UI/Nothing", "UI/../UI/Emblem"})
        EXPECT_FALSE(art.Contains(path)) << path;
    for (const auto& path : art.ListedSprites())
        EXPECT_TRUE(art.Contains(path)) << path;
}

TEST(ArtManifest, EveryCardHasItsOwnFigureInItsElementsPalette) {
    TestRuntime runtime;
    const ArtManifest art;
    std::set<std::string> figures;
    ASSERT_FALSE(CardContent::GetAllCards().empty());
    for (const auto& card : CardContent::GetAllCards()) {
        const auto recipe = art.Resolve(CardContent::GetCardSprite(card.cardId));
        // ASSERT leaves the test here, before the lines below dereference a missing recipe or
        // palette.
        ASSERT_TRUE(recipe && recipe->figurePalette) << card.nameEN;
        EXPECT_TRUE(figures.insert(recipe->figure).second) << card.nameEN;
        const auto badge = art.Resolve("Elements/" + EnumName(card.GetElement()));
        EXPECT_EQ(recipe->figurePalette->mid, badge.value().figurePalette->mid) << card.nameEN;
    }
}

TEST(ArtManifest, NamesTheFileAndTheEntryThatIsMalformed) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"sprites": {"Empty": {}}})", "Empty"},
        {R"({"sprites": {"Typed": {"figure": 7}}})", "Typed"},
        {R"({"sprites": {"Taken": {"figure": "imp"}}})", "Taken"},
        {R"({"palettes": {"Mud": {"light": "brown", "mid": "#000000", "deep": "#000000", "ink": "#000000"}}})",
         "Mud"},
        {R"({"sprites": )", "parse error"},
    };
    const TemporaryFolder assets;
    std::filesystem::create_directory(assets / "Art");
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before a manifest reads it. Taken is claimed here first, which puts the blame for the
    // duplicate on B.json.
    std::ofstream(assets / "Art/A.json") << R"({"sprites": {"Taken": {"figure": "cog"}}})";
    for (const auto& [manifest, entry] : cases) {
        std::ofstream(assets / "Art/B.json") << manifest;
        EXPECT_THAT([&] { ArtManifest{assets.Path()}; },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("B.json"), HasSubstr(entry))));
    }
}

// The index depends on how the package lays its file out, so this is what guards an upgrade of it.
TEST(FigureLibrary, AgreesWithAFullParseOfThePackage) {
    TestRuntime runtime;
    const ArtManifest art;
    const auto package = nlohmann::json::parse(
        runtime.assets.Read("node_modules/@iconify-json/game-icons/icons.json").value());
    // The loop below goes only from the package to the index, so equal counts are what rule out
    // extra names in the index.
    ASSERT_EQ(art.Figures().Count(), package["icons"].size());
    for (const auto& [name, icon] : package["icons"].items())
        ASSERT_EQ(icon["body"],
                  R"(<path fill="currentColor" d=")" + art.Figures().Outline(name).value() + "\"/>");
}

} // namespace
} // namespace tessivar
