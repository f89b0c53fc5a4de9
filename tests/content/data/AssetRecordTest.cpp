/*
 * Follows JSON assets on their way to typed records. A text is put into the runtime's assets, a
 * loader reads it through an AssetRecord, and the outcome is either a filled record or an empty
 * result with an error naming the file and the place. The later tests cover how long an outcome is
 * kept: a shipped asset settles once per runtime, while a direct load follows the text.
 */
#include "content/data/AssetRecord.h"
#include "content/campaign/CampaignConfigSO.h"
#include "content/data/DatabaseFiles.h"
#include "content/decks/AIDeckPoolSO.h"
#include "content/decks/StarterDeckConfigSO.h"
#include "support/runtime/TestRuntime.h"

#include <gmock/gmock.h>

namespace tessivar {
namespace {

TEST(AssetRecord, AMalformedFileIsRefusedWithTheFileAndTheEntry) {
    // Each text is paired with a part of its message. 4294967297 is 2^32 + 1 and would wrap to 1
    // in 32 bits, so whole numbers are checked for range too. An entry is named by its index, and
    // by its cardId as well where it has one.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"cards": [)", "parse error"},
        {R"([])", "the top level: expected an object"},
        {R"({"cards": 3})", "cards: expected a list"},
        {R"({"cards": [{}, "Arrow"]})", "cards[1]: expected an object"},
        {R"({"cards": [{"cost": 1.5}]})", "cards[0].cost: expected a whole number"},
        {R"({"cards": [{"cost": 4294967297}]})", "cards[0].cost: expected a whole number"},
        {R"({"cards": [{"rarity": "Mythic"}]})", "cards[0].rarity: \"Mythic\" is not one of its values"},
        {R"({"cards": [{"effects": [{"valeu": 1}]}]})", "cards[0].effects[0].valeu: unknown field"},
        {R"({"cards": [{"cardId": 1001, "effects": [{}, {"valeu": 1}]}]})",
         "cards[0] (cardId 1001).effects[1].valeu: unknown field"},
        {R"({"defaultHand3": [100, "101"]})", "defaultHand3: expected a list of whole numbers"},
    };
    for (const auto& [text, error] : cases) {
        // A fresh runtime per case starts with an empty error list, so the match below demands
        // exactly one message for each text.
        TestRuntime runtime;
        runtime.assets.Put("Cards.json", text);

        EXPECT_FALSE(LoadCardDatabase("Cards")) << text;
        EXPECT_THAT(runtime.errors, testing::ElementsAre(testing::AllOf(testing::HasSubstr("Cards.json"),
                                                                        testing::HasSubstr(error))));
    }
}

TEST(AssetRecord, OmittedBoundsAreOpenAndAConditionMayGoByEitherName) {
    TestRuntime runtime;
    runtime.assets.Put("Cards.json", R"({"cards": [null, {"cardId": 1000, "effects": [
        {"condition": "IfAllyCountLess", "searchFilter": {"maxCost": 3}},
        {"condition": "IfUnitCountLessThan"}]}]})");

    const auto database = LoadCardDatabase("Cards").value();
    // The null entry is left out of the cards, so the second authored entry is found at index 0.
    const auto& effects = database.cards.at(0).effects;
    // The omitted minCost reads as -1, which means no lower bound; with both bounds omitted the
    // filter equals AnyCard.
    EXPECT_EQ(effects.at(0).searchFilter, CardSearchFilter::ByCost(-1, 3));
    EXPECT_EQ(effects.at(1).searchFilter, CardSearchFilter::AnyCard());
    EXPECT_EQ(effects[0].condition, EffectCondition::IfUnitCountLessThan);
    EXPECT_EQ(effects[1].condition, EffectCondition::IfUnitCountLessThan);
    // The place of the null, 0, is kept apart, so its position in the authored list is not lost.
    EXPECT_THAT(database.emptyEntryPlaces, testing::ElementsAre(0));
}

// A minimal shipped type: LoadShipped needs the path, here that of Sample.json, and a reader for
// the fields.
struct Sample {
    static constexpr std::string_view ResourcesPath = "Sample";
    int size = 0;
};

// Returns nothing, so the loader learns of a bad field through the root and not from here.
void ReadSample(AssetRecord& root, Sample& sample) {
    root.Read("size", sample.size);
}

TEST(AssetRecord, AShippedAssetThatIsMalformedIsReadAndReportedOnce) {
    TestRuntime runtime;
    runtime.assets.Put("Sample.json", std::nullopt);
    EXPECT_EQ(LoadShipped(ReadSample), nullptr);
    runtime.assets.Put("Sample.json", R"({"size": "large"})");
    EXPECT_EQ(LoadShipped(ReadSample), nullptr);
    runtime.assets.Put("Sample.json", R"({"size": 3})");
    // The sound text comes too late: once a load has failed on malformed text, this runtime keeps
    // answering null without reading again.
    EXPECT_EQ(LoadShipped(ReadSample), nullptr);
    EXPECT_EQ(runtime.errors.size(), 1u);

    // The failure belongs to the runtime before, so a new one reads the same path afresh, even
    // while the old one still exists.
    TestRuntime next;
    next.assets.Put("Sample.json", R"({"size": 3})");
    ASSERT_NE(LoadShipped(ReadSample), nullptr);
    EXPECT_EQ(LoadShipped(ReadSample)->size, 3);
}

// A file's records are kept for the process, but only while its text stays the same.
TEST(AssetRecord, AFileThatChangesIsReadAnew) {
    // The third text repeats the first, so the size must return to 3 and not stay at the 4 read in
    // between.
    for (const auto& [text, size] :
         {std::pair{R"({"size": 3})", 3}, {R"({"size": 4})", 4}, {R"({"size": 3})", 3}}) {
        TestRuntime runtime;
        runtime.assets.Put("Sample.json", text);
        EXPECT_EQ(AssetRecord::LoadAs("Sample", ReadSample).value().size, size);
    }
}

// The content tools write these fields although no rule reads them; an asset that holds them still loads.
TEST(AssetRecord, FieldsThatOnlyTheContentToolsWriteAreReadAndKept) {
    TestRuntime runtime;
    runtime.assets.Put("Cards.json", R"({"cards": [{"cardId": 1000, "descriptionEN": "Deals 2."}]})");
    runtime.assets.Put("Units.json", R"({"units": [{"unitType": 7, "attackRange": 2}]})");
    // A deck with nothing but a win rate still loads; being fit for play is no condition for being
    // read.
    runtime.assets.Put("Decks/AIDeckPool.json", R"({"version": "9.0", "decks": [{"winRate": 0.5}]})");
    runtime.assets.Put("Decks/StarterDecks.json", R"({"importedVersion": "3", "importedAt": "noon"})");
    runtime.assets.Put("Campaign/CampaignConfig.json",
                       R"({"starterGold": 250, "importedVersion": "4", "importedAt": "dusk"})");

    EXPECT_EQ(LoadCardDatabase("Cards").value().cards.at(0).descriptionEN, "Deals 2.");
    // The value has to survive two steps, from the file into the database entry and from there
    // through ToDef.
    EXPECT_EQ(LoadUnitDatabase("Units").value().at(0).ToDef().attackRange, 2);
    ASSERT_NE(AIDeckPoolSO::Shipped(), nullptr);
    EXPECT_EQ(AIDeckPoolSO::Shipped()->version, "9.0");
    EXPECT_FLOAT_EQ(AIDeckPoolSO::Shipped()->decks.at(0).winRate, 0.5f);
    ASSERT_NE(StarterDeckConfigSO::Shipped(), nullptr);
    EXPECT_EQ(StarterDeckConfigSO::Shipped()->importedAt, "noon");
    ASSERT_NE(CampaignConfigSO::Shipped(), nullptr);
    EXPECT_EQ(CampaignConfigSO::Shipped()->starterGold, 250);
    EXPECT_EQ(CampaignConfigSO::Shipped()->importedVersion, "4");
    // Comparing with an empty list rather than checking its size makes a failure print the
    // messages.
    EXPECT_EQ(runtime.errors, std::vector<std::string>());
}

} // namespace
} // namespace tessivar
