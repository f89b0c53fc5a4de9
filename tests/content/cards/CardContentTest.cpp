/*
 * Exercises the card registry from its definitions to what the game looks up: cards, default
 * hands, pictures and search results. Most tests install a small list directly, while the database
 * tests replace the JSON file in the runtime's assets and let a lookup or a reload read it. The
 * fixture supplies one unit, so summon cards have something to inherit from. Definitions and found
 * pictures are held between calls, which is why several tests reload or clear the cache before
 * looking again. The final tests need no fixture and query plain values.
 */
#include "content/cards/CardContent.h"

#include "content/cards/CardContentHelper.h"
#include "content/cards/CardDatabaseSO.h"
#include "content/cards/RarityHelper.h"
#include "content/cards/UnitContent.h"
#include "content/cards/UnitDatabaseSO.h"
#include "content/effects/EffectPresets.h"
#include "support/runtime/TemporaryFolder.h"
#include "support/runtime/TestRuntime.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace tessivar {
namespace {

using testing::ElementsAre;

// Leaves cost, element, name and art unset, so whatever a test reads for them was filled in from
// the unit.
CardDefSO SummonCard(int cardId, int unitType) {
    return {.cardId = cardId, .effects = {EffectPresets::Summon(unitType)}};
}

class CardContentTest : public testing::Test {
protected:
    // The runtime member is built before this body runs, so the unit is installed while a runtime
    // exists. Its numbers (cost 3, 4 hit points, attack 2) are the ones the tests below count on.
    CardContentTest() {
        UnitContent::Install({{.unitType = 12,
                               .displayName = "늑대",
                               .displayNameEN = "Wolf",
                               .sprite = "wolf",
                               .cost = 3,
                               .maxHp = 4,
                               .atk = 2,
                               .tribe = Tribe::Beast,
                               .element = Element::Nature}});
    }

    TestRuntime runtime;
};

TEST_F(CardContentTest, ASummonCardTakesWhatItLeavesOutFromItsUnit) {
    auto own = SummonCard(101, 12);
    own.cost = 5;
    own.element = Element::Fire;
    // Card 100 inherits everything, card 101 keeps its own cost and element but still takes the
    // name and tribe, and card 102 points to a unit that does not exist, so it falls back to a
    // name made from its number.
    CardContent::Install({.cards = {SummonCard(100, 12), own, SummonCard(102, 99)}});

    EXPECT_EQ(CardContent::Get(100).ToString(),
              "[100] 늑대 (cost=3, tribe=Beast, element=Nature, effects=1)");
    EXPECT_EQ(CardContent::Get(100).nameEN, "Wolf");
    EXPECT_EQ(CardContent::Get(100).artwork, "wolf");
    EXPECT_EQ(CardContent::Get(101).ToString(), "[101] 늑대 (cost=5, tribe=Beast, element=Fire, effects=1)");
    EXPECT_EQ(CardContent::Get(102).ToString(),
              "[102] Card_102 (cost=0, tribe=None, element=None, effects=1)");
    // Cards 100 and 101 both summon unit 12, and the lookup answers with the first one.
    EXPECT_EQ(CardContent::GetCardIdByUnitType(12), ToCardId(100));
    EXPECT_EQ(CardContent::GetCardIdByUnitType(13), CardId::None);
    EXPECT_EQ(CardContentHelper::GetCardsByElement(Element::Fire).at(0).cardId, 101);
}

TEST_F(CardContentTest, IdentifiersKeepSixteenBitsAndTheFirstOfTwoWins) {
    // 65536 has its low sixteen bits at zero, so it becomes None and is skipped. In the same way
    // the lookup of 150 + 65536 below lands on card 150, whose cost of 1 shows that the first
    // definition was kept.
    CardContent::Install(
        {.cards = {{.cardId = 150, .cost = 1}, {.cardId = 150, .cost = 2}, {.cardId = 65536}},
         .emptyEntries = 1,
         .emptyEntryPlaces = {1}});

    EXPECT_THAT(CardContent::GetAllCardIds(), ElementsAre(ToCardId(150)));
    EXPECT_EQ(CardContent::Get(150 + 65536).cost, 1);
    EXPECT_FALSE(CardContent::Get(151).IsValid());
    EXPECT_THAT(runtime.warnings,
                ElementsAre(testing::HasSubstr("Null CardDefSO in list"),
                            testing::HasSubstr("Duplicate CardId=GreenForestFiend, keeping first"),
                            testing::HasSubstr("has id=None, skipping")));
}

TEST_F(CardContentTest, TheDefaultHandIsThePreferredCardsFilledUpFromTheTop) {
    CardContent::Install({.cards = {{.cardId = 100}, {.cardId = 101}, {.cardId = 102}, {.cardId = 103}},
                          .defaultHand3 = {ToCardId(101), CardId::None, ToCardId(101)}});

    // The preferred list gives 101 once, its None and its repeat being dropped. The rest is filled
    // in list order: 100, then 101 is passed over as already held, then 102. Index 3 is past the
    // end of the hand and yields None.
    EXPECT_THAT(CardContent::DefaultHand(), ElementsAre(ToCardId(101), ToCardId(100), ToCardId(102)));
    EXPECT_EQ(CardContent::GetDefaultHandCard(3), CardId::None);
}

TEST_F(CardContentTest, APatchLastsUntilAReloadAndAddsNoCard) {
    CardContent::Install({.cards = {SummonCard(100, 12)}});
    // This is a reference into the registry, while patched is a copy. The cost of 9 read through
    // held shows that UpdateDef overwrites the stored definition in place, so references handed
    // out earlier stay usable and see the change.
    const auto& held = CardContent::Get(100);
    auto patched = held;
    patched.cost = 9;

    CardContent::UpdateDef(100, patched);
    CardContent::UpdateDef(101, patched);
    EXPECT_EQ(held.cost, 9);
    EXPECT_EQ(CardContent::RegisteredCardCount(), 1);
    EXPECT_TRUE(runtime.Logged("Card 101 not found for patching"));

    // The reload builds the card again from the installed definition, which has no cost of its
    // own, so the 3 comes from unit 12 once more.
    CardContent::ForceReload();
    EXPECT_EQ(CardContent::Get(100).cost, 3);
}

// Art that names no picture is passed over: a summon card's for its unit's, any card's for its own picture
// file. A path that leaves the asset folder names nothing, even where it leads to a picture.
TEST_F(CardContentTest, ACardsArtIsUsedOnlyWhenThePictureIsThere) {
    // Climbs out of the asset folder and back in by its name, so it ends at a picture that really
    // exists. The refusal is thus due to the form of the path and not to a missing file.
    const auto escaping =
        "../" + std::filesystem::path(runtime.assets.Root()).filename().string() + "/Cards/Sprites/Card_1001";
    const auto absolute = runtime.assets.Root() + "/Cards/Sprites/Card_1001";
    auto summonWithoutArt = SummonCard(103, 12);
    summonWithoutArt.artwork = "Cards/Sprites/Nothing";
    auto summonWithArt = SummonCard(104, 12);
    summonWithArt.artwork = "Cards/Sprites/Card_1001";
    CardContent::Install({.cards = {{.cardId = 1001, .artwork = "Cards/Sprites/Nothing"},
                                    {.cardId = 1002, .artwork = "Cards/Sprites/Card_1001"},
                                    {.cardId = 1098, .artwork = "Cards/Sprites/Nothing"},
                                    {.cardId = 1097, .artwork = escaping},
                                    {.cardId = 1096, .artwork = absolute},
                                    summonWithoutArt,
                                    summonWithArt}});

    const struct {
        int cardId;
        std::string artwork, sprite;
    } cases[] = {
        {1001, "", "Cards/Sprites/Card_1001"},
        {1002, "Cards/Sprites/Card_1001", "Cards/Sprites/Card_1001"},
        {1098, "", ""},
        {1097, "", ""},
        {1096, "", ""},
        {103, "wolf", "Cards/Sprites/Card_103"},
        {104, "Cards/Sprites/Card_1001", "Cards/Sprites/Card_1001"},
    };
    for (const auto& [cardId, artwork, sprite] : cases) {
        EXPECT_EQ(CardContent::Get(cardId).artwork, artwork) << cardId;
        EXPECT_EQ(CardContent::GetCardSprite(cardId), sprite) << cardId;
    }
}

// As a card's art is patched, the picture found for it stays until the pictures are looked for again.
TEST_F(CardContentTest, ACardKeepsThePictureFoundForItUntilTheCacheIsCleared) {
    CardContent::Install({.cards = {{.cardId = 1002, .artwork = "Cards/Sprites/Card_1001"}}});
    // This first lookup is needed: it is what puts the picture into the cache that the patch then
    // leaves untouched.
    EXPECT_EQ(CardContent::GetCardSprite(1002), "Cards/Sprites/Card_1001");

    auto patched = CardContent::Get(1002);
    patched.artwork = "Cards/Sprites/Card_1003";
    CardContent::UpdateDef(1002, patched);
    EXPECT_EQ(CardContent::GetCardSprite(1002), "Cards/Sprites/Card_1001");

    CardContent::ClearSpriteCache();
    EXPECT_EQ(CardContent::GetCardSprite(1002), "Cards/Sprites/Card_1003");
}

// A clip is kept only when it names a file of the asset folder.
TEST_F(CardContentTest, AnEffectClipIsKeptOnlyWhenItIsThere) {
    const auto escaping =
        "../" + std::filesystem::path(runtime.assets.Root()).filename().string() + "/Fx/Glow.svg";
    // One table serves card and unit definitions alike, since both conversions must apply the same
    // rule. The two long paths lead to the real Glow.svg and are dropped all the same.
    const std::pair<std::string, std::string> cases[] = {
        {"Fx/Glow.svg", "Fx/Glow.svg"},
        {"Fx/Nothing.anim", ""},
        {escaping, ""},
        {runtime.assets.Root() + "/Fx/Glow.svg", ""},
        {"", ""},
    };
    for (const auto& [clip, kept] : cases) {
        EXPECT_EQ((CardDefSO{.cardId = 1001, .spellFXClip = clip}.ToDef().spellFXClip), kept) << clip;
        EXPECT_EQ((UnitDefSO{.unitType = 12, .abilityFXClip = clip}.ToDef().abilityFXClip), kept) << clip;
    }
}

TEST_F(CardContentTest, WithoutTheDatabaseLookupsAreEmptyButPicturesAreStillFound) {
    // Storing nullopt makes the file read as missing, even where the asset folder has one.
    runtime.assets.Put("Databases/CardDatabase.json", std::nullopt);

    EXPECT_FALSE(CardContent::Has(CardId::FireBolt));
    EXPECT_TRUE(CardContent::DefaultHand3().empty());
    // Pictures are found by the card's number alone, so a card with no definition can still have
    // one.
    EXPECT_EQ(CardContent::GetCardSprite(1001), "Cards/Sprites/Card_1001");
    EXPECT_EQ(CardContent::GetCardSprite(5000), "");
    // Four lookups leave two errors, so a missing database is not reported anew by each of them.
    EXPECT_EQ(runtime.errors.size(), 2u);
}

TEST_F(CardContentTest, AReloadWithoutTheFileKeepsNoCardAndNoHandOfTheLastOne) {
    runtime.assets.Put("Databases/CardDatabase.json", R"({"cards": [{"cardId": 1001}]})");
    // Besides checking the hand, this forces the first file to be loaded. Without it there would
    // be no earlier cards for the reload to drop. The hand is shorter than three because the
    // database has a single card.
    ASSERT_THAT(CardContent::DefaultHand3(), ElementsAre(ToCardId(1001)));

    runtime.assets.Put("Databases/CardDatabase.json", std::nullopt);
    CardContent::ForceReload();
    EXPECT_FALSE(CardContent::Has(ToCardId(1001)));
    EXPECT_TRUE(CardContent::DefaultHand().empty());
    EXPECT_EQ(CardContent::GetDefaultHandCard(0), CardId::None);
}

TEST_F(CardContentTest, AMalformedDatabaseIsReportedByTheCardAndTheField) {
    runtime.assets.Put("Databases/CardDatabase.json", R"({"cards": [{"cardId": 1062, "rarity": "Mythic"}]})");

    // One lookup triggers the load and yields both errors in order: first the exact place, by
    // index, card number and field, then the file as a whole.
    EXPECT_FALSE(CardContent::Has(CardId::FireBolt));
    EXPECT_THAT(
        runtime.errors,
        testing::ElementsAre(testing::HasSubstr("Databases/CardDatabase.json: cards[0] (cardId 1062).rarity"),
                             testing::HasSubstr("assets/Databases/CardDatabase.json is malformed")));
}

TEST_F(CardContentTest, AMissingCardBackIsReportedOnceForEachPath) {
    // A path of nothing but blanks counts as unset and brings back the default one, without a
    // warning.
    CardContent::SetCardBackSpriteResourcesPath(" ");
    EXPECT_EQ(CardContent::CardBackSprite(), CardContent::DefaultCardBackPath);

    CardContent::SetCardBackSpriteResourcesPath("UI/CardBacks/Nothing");
    EXPECT_EQ(CardContent::CardBackSprite(), "");
    // The repeat is deliberate: the second miss on the same path must not add to the single
    // warning expected below.
    EXPECT_EQ(CardContent::CardBackSprite(), "");
    EXPECT_EQ(runtime.warnings.size(), 1u);
}

TEST_F(CardContentTest, AnUnreadableArtManifestIsReportedOnceUntilTheCacheIsCleared) {
    const TemporaryFolder assets;
    std::filesystem::create_directory(assets / "Art");
    std::ofstream(assets / "Art/Broken.json") << R"({"sprites": {"Card": {"figure": 7}}})";
    // From here on the assets are the temporary folder, which holds nothing but the broken
    // manifest. The cards are installed from memory, so no missing database adds to the error
    // count.
    runtime.assets = Assets(assets.Path());
    CardContent::Install({.cards = {{.cardId = 1000}}});

    EXPECT_EQ(CardContent::GetCardSprite(1000), "");
    EXPECT_EQ(CardContent::GetCardSprite(1000), "");
    // The card back goes through the same manifest, so its failure is covered by the one error
    // already reported.
    EXPECT_EQ(CardContent::CardBackSprite(), "");
    ASSERT_EQ(runtime.errors.size(), 1u);
    EXPECT_THAT(runtime.errors[0], testing::HasSubstr("Broken.json"));

    // Clearing the cache also forgets the failed load, so the next lookup tries the manifest again
    // and reports it a second time.
    CardContent::ClearSpriteCache();
    EXPECT_EQ(CardContent::GetCardSprite(1000), "");
    EXPECT_EQ(runtime.errors.size(), 2u);
}

TEST_F(CardContentTest, SearchFiltersTestTheCardAndItsUnit) {
    // Card 100 stands for the unit cards, with cost 3, tribe Beast and element Nature from the
    // fixture. Card 1000 has no unit behind it and stands for the spells.
    CardContent::Install(
        {.cards = {SummonCard(100, 12), {.cardId = 1000, .cost = 1, .element = Element::Fire}}});
    // Starts from a filter that lets everything through and sets one field by member pointer, so
    // each case tests a single criterion.
    const auto open = [](auto field, auto value) {
        auto filter = CardSearchFilter::AnyCard();
        filter.*field = value;
        return filter;
    };
    const struct {
        const char* name;
        CardSearchFilter filter;
        // The expected answers for card 100 and card 1000, in that order.
        bool unit, spell;
    } cases[] = {
        {"open", CardSearchFilter::AnyCard(), true, true},
        {"zeroed", {}, false, false},
        {"units", CardSearchFilter::AnyUnit(), true, false},
        {"spells", open(&CardSearchFilter::onlySpellCards, true), false, true},
        {"tribe", open(&CardSearchFilter::tribe, Tribe::Beast), true, false},
        {"other tribe", CardSearchFilter::ByTribe(Tribe::Human), false, false},
        {"all tribes", open(&CardSearchFilter::tribe, Tribe::All), true, true},
        {"element", CardSearchFilter::ByElement(Element::Fire), false, true},
        {"cost from", CardSearchFilter::ByCost(3, -1), true, false},
        {"cost up to", CardSearchFilter::ByCost(-1, 1), false, true},
        {"attack", open(&CardSearchFilter::minAtk, 3), false, true},
        {"hit points", open(&CardSearchFilter::maxHp, 3), false, true},
        {"excluded", open(&CardSearchFilter::excludeCardId, 1000), true, false},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(test.filter.Matches(CardContent::Get(100)), test.unit) << test.name;
        EXPECT_EQ(test.filter.Matches(CardContent::Get(1000)), test.spell) << test.name;
    }
}

TEST(CardDef, SelectionQueriesReadTheFirstEffectThatFits) {
    auto execute = EffectPresets::Kill();
    execute.condition = EffectCondition::TargetHpBelow;
    execute.conditionValue = 3;
    // The order of the effects matters, as each query stops at a different one. Draw is passed
    // over, the healing effect gives the mode All and the ally preview, the selected damage gives
    // the enemy filter and the Plus pattern, and only the last effect carries the condition value
    // 3.
    const CardDef card{.effects = {EffectPresets::Draw(1), EffectPresets::HealAllAllies(1),
                                   EffectPresets::DamageSelect(2, PatternId::Plus), execute}};

    EXPECT_EQ(card.GetTargetingMode(), TargetingMode::All);
    EXPECT_EQ(card.GetPreviewFilter(), TargetFilter::AllyUnit);
    EXPECT_EQ(card.GetTargetFilter(), TargetFilter::EnemyUnit);
    EXPECT_EQ(card.GetSelectPattern(), PatternId::Plus);
    EXPECT_EQ(card.GetTargetConditionValue(), 3);
    EXPECT_TRUE(card.IsSelectEffectDamageType());
    EXPECT_FALSE(CardDef::Empty.RequiresSelection());
    EXPECT_EQ(CardDef::Empty.GetTargetCondition(), EffectCondition::Always);
}

TEST(CardId, IsWrittenAsItsNameOrElseItsNumber) {
    // 1075 and 5 have no name in the enumeration, so they are written as plain numbers.
    for (const auto& [id, text] : {std::pair{0, "None"},
                                   {177, "Seraph"},
                                   {1001, "FireBolt"},
                                   {9000, "TheCoin"},
                                   {1075, "1075"},
                                   {5, "5"}})
        EXPECT_EQ(Format("{0}", ToCardId(id)), text);
}

TEST(RarityHelper, AnUnknownRarityIsWorthNothing) {
    constexpr auto Unknown = static_cast<Rarity>(4);
    EXPECT_EQ(RarityHelper::GetCraftCost(Unknown), 0);
    // The fallback for copies is 2, unlike the craft cost, which drops to 0.
    EXPECT_EQ(RarityHelper::GetMaxCopies(Unknown), 2);
    EXPECT_EQ(RarityHelper::GetName(Unknown), "?");
}

} // namespace
} // namespace tessivar
