/*
 * Loads the profile icon table from a fake asset and checks that an identifier without a usable
 * icon still gets the fallback sprite.
 */
#include "content/profile/ProfileIconDatabaseSO.h"
#include "support/runtime/TestRuntime.h"

#include <gtest/gtest.h>

namespace tessivar {
namespace {

// The first null result must not be remembered, or the table added afterwards would never be
// found. Identifier -1 is below the list, 1 has a name but no sprite, and 2 is past the end.
TEST(ProfileIcons, AMissingTableIsTriedAgainAndEveryIdentifierIsDrawable) {
    TestRuntime runtime;
    runtime.assets.Put("ProfileIconDatabase.json", std::nullopt);
    EXPECT_EQ(ProfileIconDatabaseSO::Instance(), nullptr);

    runtime.assets.Put("ProfileIconDatabase.json",
                       R"({"fallbackSprite": "blank", "icons": [{"sprite": "owl"}, {"name": "bare"}]})");
    const auto* icons = ProfileIconDatabaseSO::Instance();
    ASSERT_NE(icons, nullptr);
    EXPECT_EQ(icons->GetSprite(0), "owl");
    for (const int id : {-1, 1, 2})
        EXPECT_EQ(icons->GetSprite(id), "blank") << id;
    EXPECT_EQ(icons->GetIcon(1).name, "bare");
    EXPECT_EQ(icons->GetIcon(2).name, "Unknown");
}

// Without an "icons" field the list keeps one entry, so identifier 0 stays valid and draws the
// fallback.
TEST(ProfileIcons, ATableWithoutAnIconListKeepsTheDefaultIcon) {
    TestRuntime runtime;
    runtime.assets.Put("ProfileIconDatabase.json", R"({"fallbackSprite": "blank"})");
    const auto* icons = ProfileIconDatabaseSO::Instance();
    ASSERT_NE(icons, nullptr);
    EXPECT_EQ(icons->Count(), 1);
    EXPECT_TRUE(icons->IsValidId(0));
    EXPECT_EQ(icons->GetSprite(0), "blank");
}

} // namespace
} // namespace tessivar
