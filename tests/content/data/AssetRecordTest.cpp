#include "content/data/DatabaseFiles.h"
#include "support/runtime/TestRuntime.h"

#include <gmock/gmock.h>

namespace tessivar {
namespace {

TEST(AssetRecord, AMalformedFileIsRefusedWithTheFileAndTheEntry) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"cards": [)", "parse error"},
        {R"([])", "the top level: expected an object"},
        {R"({"cards": 3})", "cards: expected a list"},
        {R"({"cards": [{}, "Arrow"]})", "cards[1]: expected an object"},
        {R"({"cards": [{"cost": 1.5}]})", "cards[0].cost: expected a whole number"},
        {R"({"cards": [{"cost": 4294967297}]})", "cards[0].cost: expected a whole number"},
        {R"({"cards": [{"rarity": "Mythic"}]})", "cards[0].rarity: \"Mythic\" is not one of its values"},
        {R"({"cards": [{"effects": [{"valeu": 1}]}]})", "cards[0].effects[0].valeu: unknown field"},
        {R"({"defaultHand3": [100, "101"]})", "defaultHand3: expected a list of whole numbers"},
    };
    for (const auto& [text, error] : cases) {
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

    const auto effects = LoadCardDatabase("Cards").value().cards.at(0).effects;
    EXPECT_EQ(effects.at(0).searchFilter, CardSearchFilter::ByCost(-1, 3));
    EXPECT_EQ(effects.at(1).searchFilter, CardSearchFilter::AnyCard());
    EXPECT_EQ(effects[0].condition, EffectCondition::IfUnitCountLessThan);
    EXPECT_EQ(effects[1].condition, EffectCondition::IfUnitCountLessThan);
    EXPECT_TRUE(runtime.Logged("Null CardDefSO in list"));
}

} // namespace
} // namespace tessivar
