/*
 * Feeds JSON texts to the static UnitDatabase through a fake asset and checks the units that come
 * out. Single entries are read leniently, with defaults and clamped values, but a text that cannot
 * be used as a whole gives way to the built-in units. The database is static, so a test has to
 * reload or reset it after putting its asset in place.
 */
#include "content/legacy/UnitDatabase.h"

#include "support/runtime/TestRuntime.h"

#include <gmock/gmock.h>

namespace tessivar {
namespace {

using testing::ElementsAre;

class LegacyUnitTableTest : public testing::Test {
protected:
    // An empty optional stands for an asset that does not exist. The asset must be in place before
    // ForceReload, which reads it again in place of the table already held.
    void Load(std::optional<std::string> json) {
        runtime.assets.Put("Data/UnitDatabase.json", std::move(json));
        UnitDatabase::ForceReload();
    }

    TestRuntime runtime;
};

// Types 0 and -4 are dropped, and the second entry for 5 does not replace the first, so the name
// is made up as Unit_5 rather than Second. Type 5 gives no cost and is not summonable; 6, with
// cost 4, is.
TEST_F(LegacyUnitTableTest, ReadsEntriesLeniently) {
    Load(R"({"units": [
        {"unitType": 0}, {"unitType": -4},
        {"unitType": 5, "atk": -1, "attackPattern": "plus", "abilities": ["Charge", "STEALTH", "flying"]},
        {"unitType": 5, "name": "Second"},
        {"unitType": 6, "name": "Ogre", "cost": 4, "maxHp": 7, "atk": 3, "attackPattern": "Spiral"}]})");

    EXPECT_THAT(UnitDatabase::GetAllUnitTypes(), ElementsAre(5, 6));
    EXPECT_THAT(UnitDatabase::GetSummonableUnitTypes(), ElementsAre(6));
    EXPECT_EQ(UnitDatabase::Get(6).spriteCellSize, UnitDef::DefaultSpriteCellSize);
    EXPECT_EQ(runtime.warnings.size(), 3u);
    EXPECT_FALSE(UnitDatabase::IsUsingJson());

    const auto bare = UnitDatabase::Get(5);
    // A missing maxHp becomes 1 and an attack of -1 becomes 0. Pattern and ability names match in
    // either case, and the unknown ability "flying" sets no flag.
    EXPECT_EQ(std::tie(bare.name, bare.maxHp, bare.atk, bare.attackPattern),
              std::tuple("Unit_5", 1, 0, PatternId::Plus));
    EXPECT_TRUE(bare.hasCharge && bare.hasStealth && !bare.hasTaunt && !bare.hasOverflow);
    EXPECT_EQ(UnitDatabase::GetMaxHp(6), 7);
    EXPECT_EQ(UnitDatabase::GetAtk(6), 3);
    // The unknown pattern "Spiral" falls back to Single.
    EXPECT_EQ(UnitDatabase::GetAttackPattern(6), PatternId::Single);
    // An unknown type costs 999 instead of causing a failure.
    EXPECT_EQ(UnitDatabase::GetCost(7), 999);
}

TEST_F(LegacyUnitTableTest, BuiltInUnitsStandInForAnUnusableAsset) {
    const struct {
        std::optional<std::string> json;
        std::string_view logged;
        int count;
    } cases[] = {
        {std::nullopt, "JSON not found", 3},
        {R"({"units": []})", "JSON is empty or invalid", 3},
        {"{", "JSON parse error", 3},
        // A value of the wrong kind spoils the whole text.
        {R"({"units": [{"unitType": 2, "name": "Other"}, {"unitType": 9}, {"unitType": "x"}]})",
         "type must be", 3},
    };
    for (const auto& test : cases) {
        Load(test.json);
        EXPECT_TRUE(runtime.Logged(test.logged)) << test.logged;
        EXPECT_EQ(UnitDatabase::Count(), test.count) << test.logged;
        // The name is the telling check for the last row: its JSON also has three entries, so the
        // count alone could not show that "Other" was discarded along with the entry that failed.
        EXPECT_EQ(UnitDatabase::GetName(2), "Tank") << test.logged;
    }
}

// Converts an entry directly, without the database. Hit points of -2 are raised to 1, and a
// pattern given as a number is not understood and becomes Single.
TEST_F(LegacyUnitTableTest, ABareEntryBecomesTheWeakestUnit) {
    const auto unit = UnitJsonEntry{.unitType = 5, .maxHp = -2}.ToUnitDef();
    EXPECT_EQ(std::tie(unit.name, unit.description, unit.cost, unit.maxHp, unit.atk, unit.attackPattern),
              std::tuple("Unit_5", "", 0, 1, 0, PatternId::Single));
    EXPECT_EQ(UnitJsonEntry::ParsePattern("square3X3"), PatternId::Square3x3);
    EXPECT_EQ(UnitJsonEntry::ParsePattern("3"), PatternId::Single);
}

TEST_F(LegacyUnitTableTest, TheSummonableTypesAreReadWhenFirstWalked) {
    // Lets the message about the loaded units into the log, which both checks below depend on.
    runtime.log.threshold = LogLevel::Info;
    runtime.assets.Put("Data/UnitDatabase.json", R"({"units": [{"unitType": 8, "cost": 1}]})");
    UnitDatabase::ResetStatics();
    const auto summonable = UnitDatabase::GetSummonableUnitTypes();
    // Must come before the comparison: asking for the types loads nothing yet, and ElementsAre is
    // what first walks them and so causes the load.
    EXPECT_FALSE(runtime.Logged("Loaded"));
    EXPECT_THAT(summonable, ElementsAre(8));
    EXPECT_TRUE(runtime.Logged("Loaded 1 units from JSON"));
}

} // namespace
} // namespace tessivar
