/*
 * Checks the two ways a reward entry becomes display text: RewardEntryToInfo, which yields nothing
 * for an unknown kind, and FallbackInfo, which gives a name for unknown kinds too. Both tests run
 * tables of entries through them, first in English and then in Korean.
 */
#include <gtest/gtest.h>

#include "content/text/Loc.h"
#include "content/text/LocaleManager.h"
#include "meta/rewards/RewardItemInfo.h"
#include "support/ui/TestScreen.h"

namespace tessivar {
namespace {

// How the popup names and counts a reward, and how a preview row without a popup does.
TEST(RewardInfo, NamesAndCountsEachKind) {
    const TestScreen english;
    const struct {
        RewardEntry entry;
        const char *name, *description, *amount, *fallbackName;
        // FallbackInfo keeps the entry's raw amount where the popup text may not: a card entry
        // with amount 3 reads "x1" in the popup but stays 3 here.
        int fallbackAmount;
    } cases[] = {
        {{RewardType::Gold, 1500}, "Gold", "Used to buy packs", "x1,500", "Gold", 1500},
        {{RewardType::Pack, 1}, "Pack", "Card Pack", "x1", "Pack", 1},
        {{RewardType::Card, 3, 105}, "Card #105", "New card", "x1", "Card #105", 3},
        {{RewardType::ProfileIcon, 4, 2}, "Profile Icon", "New profile icon", "x1", "Icon", 4},
    };
    for (const auto& [entry, name, description, amount, fallbackName, fallbackAmount] : cases) {
        const auto info = RewardEntryToInfo(entry);
        // The check must end the test on failure, because the lines below dereference info.
        ASSERT_TRUE(info) << name;
        EXPECT_EQ(info->name, name);
        EXPECT_EQ(info->description, description) << name;
        EXPECT_EQ(info->AmountText(), amount) << name;
        const auto fallback = FallbackInfo(entry);
        EXPECT_EQ(fallback.name, fallbackName);
        EXPECT_EQ(fallback.description, "") << name;
        EXPECT_EQ(fallback.icon, "") << name;
        EXPECT_EQ(fallback.amount, fallbackAmount) << name;
    }
    // The value 9 is cast in to stand for a kind neither function knows.
    const RewardEntry unknown{static_cast<RewardType>(9), 5};
    EXPECT_FALSE(RewardEntryToInfo(unknown));
    EXPECT_EQ(FallbackInfo(unknown).name, "???");
    // Cards 105 and 7 must share one icon, so the icon depends on the kind and not on the card id.
    EXPECT_EQ(RewardEntryToInfo({RewardType::Card, 1, 105})->icon,
              RewardEntryToInfo({RewardType::Card, 1, 7})->icon);
}

// A preview row without a popup has names of its own, shorter than the popup's.
TEST(RewardInfo, APreviewRowWithoutAPopupNamesEachKindInKorean) {
    const TestScreen korean;
    Loc::M()->SetLocale(GameLanguage::Ko);
    const std::pair<RewardEntry, const char*> cases[] = {
        {{RewardType::Gold, 10}, "골드"},
        {{RewardType::Dust, 10}, "더스트"},
        {{RewardType::Gems, 10}, "젬"},
        {{RewardType::Pack, 1}, "팩"},
        {{RewardType::Card, 1, 105}, "Card #105"},
        {{RewardType::ProfileIcon, 1, 2}, "아이콘"},
    };
    for (const auto& [entry, name] : cases)
        EXPECT_EQ(FallbackInfo(entry).name, name);
    EXPECT_EQ(RewardEntryToInfo({RewardType::ProfileIcon, 1, 2})->name, "프로필 아이콘");
}

} // namespace
} // namespace tessivar
