/*
 * Exercises the unit lookups with a database that is absent, malformed or sparse, and with units
 * installed straight from code. The static UnitContent calls work on the runtime that is current,
 * so a TestRuntime is built before the first of them. Its assets supply the database text and its
 * errors list collects what was reported. A replaced text has to be in place before the first
 * lookup.
 */
#include "content/cards/UnitContent.h"

#include "content/cards/UnitDatabaseSO.h"
#include "content/effects/EffectPresets.h"
#include "support/runtime/TestRuntime.h"

#include <gmock/gmock.h>

namespace tessivar {
namespace {

using testing::ElementsAre;

TEST(UnitContent, WithoutTheDatabaseEveryLookupHasAFallbackAndTheErrorComesOnce) {
    TestRuntime runtime;
    runtime.assets.Put("Databases/UnitDatabase.json", std::nullopt);
    // The patch has no database to go into and leaves no trace: GetAtk below gives 0, not 5.
    UnitContent::UpdateDef(100, {.unitType = 100, .atk = 5});

    // An unknown unit costs 999 rather than 0, so the fallback does not make it free to play.
    EXPECT_EQ(UnitContent::GetCost(100), 999);
    EXPECT_EQ(UnitContent::GetMaxHp(100), 1);
    EXPECT_EQ(UnitContent::GetAtk(100), 0);
    EXPECT_TRUE(UnitContent::GetEffects(100).empty());
    EXPECT_EQ(UnitContent::RegisteredUnitCount(), 0);
    // Six calls have met the absent database by now, yet two messages stand in the list, so it
    // does not grow with the number of lookups.
    EXPECT_EQ(runtime.errors.size(), 2u);
}

// The file is there, so the error says what is wrong in it rather than that it is missing.
TEST(UnitContent, AMalformedDatabaseIsReportedByTheUnitAndTheField) {
    TestRuntime runtime;
    runtime.assets.Put("Databases/UnitDatabase.json",
                       R"({"units": [{"unitType": 100}, {"unitType": 178, "hasTuant": true}]})");

    // Unit 100 is well formed, but one bad entry refuses the whole file, so the count is 0 and not
    // 1.
    EXPECT_EQ(UnitContent::RegisteredUnitCount(), 0);
    // The precise message comes first, the general one second. Places count from zero, so units[1]
    // is the second entry.
    EXPECT_THAT(
        runtime.errors,
        ElementsAre(testing::HasSubstr(
                        "Databases/UnitDatabase.json: units[1] (unitType 178).hasTuant: unknown field"),
                    testing::HasSubstr("assets/Databases/UnitDatabase.json is malformed")));
}

// An empty entry defines no unit, but the count is of the authored list.
TEST(UnitContent, EmptyEntriesCountAsRegisteredButDefineNothing) {
    TestRuntime runtime;
    runtime.assets.Put("Databases/UnitDatabase.json",
                       R"({"units": [{"unitType": 100}, null, {"unitType": 0}]})");

    EXPECT_EQ(UnitContent::RegisteredUnitCount(), 3);
    EXPECT_TRUE(UnitContent::Has(100));
    // Type 0 cannot be looked up even though the list holds an entry with that number.
    EXPECT_FALSE(UnitContent::Has(0));
}

TEST(UnitContent, AuthoredGapsAndImpossibleNumbersAreMended) {
    TestRuntime runtime;
    UnitContent::Install({{.unitType = 12, .spriteCellSize = 0, .cost = -2, .maxHp = 0, .atk = -1},
                          {.unitType = 13, .displayName = "늑대"}});

    // The mended values are already in the definition itself: cost -2 becomes 0, maxHp 0 becomes 1
    // and atk -1 becomes 0.
    const auto unit = UnitContent::GetDef(12).value();
    EXPECT_EQ(std::tuple(unit.cost, unit.maxHp, unit.atk), std::tuple(0, 1, 0));
    // Unit 12 has no name at all and gets its number as text; unit 13 below lacks just the English
    // name and borrows displayName.
    EXPECT_EQ(unit.nameEN, "12");
    EXPECT_EQ(UnitContent::GetSpriteCellSize(12), 100);
    EXPECT_EQ(UnitContent::TryGetDef(13)->nameEN, "늑대");
}

TEST(UnitContent, AUnitHasACustomSoundOnlyWhenItsClipIsThere) {
    TestRuntime runtime;
    // The clip has no content because its presence is what counts. Units name it without the
    // extension.
    runtime.assets.Put("Audio/Units/roar.ogg", "");
    UnitContent::Install(
        {{.unitType = 12, .summonSound = "Audio/Units/roar", .attackSound = "Audio/Units/gone"}});

    EXPECT_TRUE(UnitContent::HasCustomSound(12, UnitSoundType::Summon));
    EXPECT_FALSE(UnitContent::HasCustomSound(12, UnitSoundType::Attack));
    EXPECT_FALSE(UnitContent::HasCustomSound(12, UnitSoundType::Death));
    // A number cast to the enum gets a plain false, like a sound that was never authored.
    EXPECT_FALSE(UnitContent::HasCustomSound(12, static_cast<UnitSoundType>(4)));
    EXPECT_FALSE(UnitContent::HasCustomSound(99, UnitSoundType::Summon));
}

TEST(UnitContent, UnitTypesFitSixteenBitsAndTheLaterOfTwoWins) {
    TestRuntime runtime;
    UnitContent::Install({{.unitType = 7, .atk = 1},
                          {.unitType = 7, .atk = 2},
                          {.unitType = -1},
                          {.unitType = 65535},
                          {.unitType = 65536}});

    EXPECT_EQ(UnitContent::GetAtk(7), 2);
    EXPECT_TRUE(UnitContent::Has(65535));
    EXPECT_EQ(UnitContent::TryGetDef(-1), nullptr);
    EXPECT_EQ(UnitContent::TryGetDef(65536), nullptr);
    // Of the two types out of range, 65536 is reported while -1 is dropped without a message.
    EXPECT_THAT(runtime.errors, ElementsAre(testing::HasSubstr("unitType=65536 exceeds")));
}

TEST(UnitContent, EffectsAreListedByTriggerInAuthoredOrder) {
    TestRuntime runtime;
    using namespace EffectPresets;
    UnitContent::Install(
        {{.unitType = 1, .effects = {TestamentDraw(1), PlayDraw(2), TestamentDraw(3), PlayDraw(4)}}});

    EXPECT_THAT(UnitContent::GetTestamentEffects(1).ToVector(),
                ElementsAre(TestamentDraw(1), TestamentDraw(3)));
    EXPECT_THAT(UnitContent::GetPlayEffects(1).ToVector(), ElementsAre(PlayDraw(2), PlayDraw(4)));
    EXPECT_FALSE(UnitContent::HasTrigger(1, EffectTrigger::OnKill));
}

TEST(UnitContent, APatchStaysInItsRuntimeAndLastsUntilAReload) {
    TestRuntime runtime;
    // GetDef hands over a copy, so the exchange changes nothing in the content until UpdateDef
    // stores it.
    auto unit = UnitContent::GetDef(100).value();
    const int authored = std::exchange(unit.atk, 99);
    UnitContent::UpdateDef(100, unit);
    {
        // The inner runtime is current until its scope ends and sees the authored value; after
        // that the outer one answers again, its patch intact.
        TestRuntime other;
        EXPECT_EQ(UnitContent::GetAtk(100), authored);
    }
    EXPECT_EQ(UnitContent::GetAtk(100), 99);

    UnitContent::ForceReload();
    EXPECT_EQ(UnitContent::GetAtk(100), authored);
}

} // namespace
} // namespace tessivar
