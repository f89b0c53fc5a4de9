/*
 * Runs FilterCards over the collectible catalogue with an ownership test of four cards, which
 * keeps the expected lists short and exact. The tests change costs, filters and search words and
 * compare the ids in order.
 */
#include "meta/collection/CardFilter.h"

#include <algorithm>

#include <QString>
#include <gtest/gtest.h>

#include "content/cards/CardContent.h"
#include "content/text/LocaleManager.h"
#include "support/runtime/TestRuntime.h"

namespace tessivar {
namespace {

using Cards = std::vector<int>;

struct CardFilter : testing::Test {
    static constexpr int Imp = ToInt(CardId::ExplosionImp), Hound = ToInt(CardId::FlameHound),
                         Drake = ToInt(CardId::FrostDrake), Bolt = ToInt(CardId::FireBolt);

    // Fixes the shown language, on which the English search below depends.
    CardFilter() { runtime.scenes.Persistent().Add<LocaleManager>(GameLanguage::En); }

    static Cards Owned(const FilterState& filter, std::string_view search = {}) {
        return FilterCards(CollectibleCards(), filter, search, [](int card) {
            return card == Imp || card == Hound || card == Drake || card == Bolt;
        });
    }
    // Edits a copy and hands it back through UpdateDef, the way a balance change reaches the
    // catalogue.
    static void PatchCost(int cardId, int cost) {
        auto card = CardContent::Get(cardId);
        card.cost = cost;
        CardContent::UpdateDef(cardId, card);
    }

    TestRuntime runtime;
};

TEST_F(CardFilter, OrderAndCostFollowABalancePatch) {
    EXPECT_EQ(Owned({}), (Cards{Imp, Hound, Bolt, Drake}));
    PatchCost(Imp, 11);
    PatchCost(Drake, 10);
    PatchCost(Hound, 0);
    EXPECT_EQ(Owned({}), (Cards{Hound, Bolt, Drake, Imp}));
    // The filter's number is not the cost itself: 0 finds Bolt and passes over Hound, which now
    // costs 0, while 9 gathers costs 10 and 11.
    EXPECT_EQ(Owned({.cost = 0}), Cards{Bolt});
    EXPECT_EQ(Owned({.cost = 9}), (Cards{Drake, Imp}));
}

TEST_F(CardFilter, ATribeLeavesOutTheSpellsOfItsElement) {
    EXPECT_EQ(Owned({.element = Element::Fire}), (Cards{Imp, Hound, Bolt}));
    // Imp drops out for its tribe and Bolt because a spell has none.
    EXPECT_EQ(Owned({.element = Element::Fire, .tribe = Tribe::Beast}), Cards{Hound});
}

TEST_F(CardFilter, TheSearchReadsTheShownNameAndTheKoreanOne) {
    // Case is ignored and the words may match anywhere in "Frost Drake", even across the space.
    EXPECT_EQ(Owned({}, "sT dRA"), Cards{Drake});
    EXPECT_EQ(Owned({}, CardContent::Get(Drake).name), Cards{Drake});
}

TEST_F(CardFilter, TheWholeCatalogueOffersNoSpecialCardForCrafting) {
    const auto all = Owned({.showAllCards = true});
    EXPECT_GT(all.size(), 100u);
    EXPECT_EQ(std::ranges::count(all, ToInt(CardId::TheCoin)), 0);
}

// Cards of one cost are ordered by their primary name, whichever language the screen shows.
TEST_F(CardFilter, CardsOfOneCostAreOrderedByThePrimaryName) {
    const auto all = Owned({.showAllCards = true});
    const auto listedBefore = [](int a, int b) {
        const auto &first = CardContent::Get(a), &second = CardContent::Get(b);
        if (first.cost != second.cost) return first.cost < second.cost;
        return QString::localeAwareCompare(QString::fromStdString(first.name),
                                           QString::fromStdString(second.name)) < 0;
    };
    // Passes when no card belongs before its predecessor, so cards equal in cost and name may
    // stand either way.
    EXPECT_TRUE(std::ranges::is_sorted(all, listedBefore));
}

} // namespace
} // namespace tessivar
