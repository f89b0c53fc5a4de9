/*
 * Opens packs in bulk and compares what comes out with the advertised odds, the pity counters and
 * the duplicate rules. OpenPack reads and advances the GachaPityData it is given, so a test picks
 * fresh or running counters to keep the guarantees out or let them build up. Given a collection,
 * it also tells new cards from dust.
 */
#include "backend/economy/GachaSystem.h"
#include "backend/records/GachaPityData.h"
#include "backend/records/UserCollectionData.h"
#include "content/cards/CardContent.h"
#include "content/cards/CardDatabaseSO.h"
#include "support/runtime/TestRuntime.h"

#include <gtest/gtest.h>

namespace tessivar {
namespace {

TEST(Gacha, SlotsFollowTheAdvertisedRatesAndNoPackIsAllCommon) {
    TestRuntime runtime;
    constexpr int Packs = 100'000;
    std::map<Rarity, double> share;
    for (int i = 0; i < Packs; ++i) {
        GachaPityData pity;
        const PackResult pack = GachaSystem::OpenPack(pity, nullptr);
        ASSERT_EQ(pack.cards.size(), 5u);
        ASSERT_GT(pack.HighestRarity(), Rarity::Common);
        for (const auto& card : pack.cards) {
            ASSERT_EQ(card.GetCardDef().rarity, card.rarity);
            share[card.rarity] += 1.0 / (5 * Packs);
        }
    }
    // A pack rolled all Common, chance 0.65^5 or about 0.116, has one of its five cards raised to
    // Rare. That moves 0.116 / 5, about 0.023, from Common's share to Rare's. Fresh pity for each
    // pack keeps guarantees out of these shares.
    const double raised = 0.65 * 0.65 * 0.65 * 0.65 * 0.65 / 5;
    EXPECT_NEAR(share[Rarity::Common], 0.65 - raised, 0.003);
    EXPECT_NEAR(share[Rarity::Rare], 0.22 + raised, 0.003);
    EXPECT_NEAR(share[Rarity::Epic], 0.10, 0.002);
    EXPECT_NEAR(share[Rarity::Legendary], 0.03, 0.001);
    EXPECT_EQ(GachaSystem::GetRateDescription(), "Common 65% / Rare 22% / Epic 10% / Legendary 3%");
}

TEST(Gacha, TheTenthAndFortiethDryPacksAreGuaranteedInEverySlot) {
    TestRuntime runtime;
    constexpr int Packs = 100'000;
    GachaPityData pity;
    int sinceEpic = 0, sinceLegendary = 0;
    std::map<Rarity, int> guarantees;
    for (int i = 1; i <= Packs; ++i) {
        const PackResult pack = GachaSystem::OpenPack(pity, nullptr);
        if (sinceLegendary == 39 || sinceEpic == 9) {
            // When both fall due, Legendary wins.
            const Rarity due = sinceLegendary == 39 ? Rarity::Legendary : Rarity::Epic;
            ASSERT_EQ(std::ranges::count(pack.cards, due, &GachaCardResult::rarity), 5);
            ++guarantees[due];
        }
        // A Legendary also resets the Epic count, but an Epic leaves the Legendary count running.
        sinceEpic = pack.HighestRarity() >= Rarity::Epic ? 0 : sinceEpic + 1;
        sinceLegendary = pack.HighestRarity() == Rarity::Legendary ? 0 : sinceLegendary + 1;
        ASSERT_EQ(pity, (GachaPityData{sinceEpic, sinceLegendary, i}));
    }
    EXPECT_GT(guarantees[Rarity::Epic], 0);
    EXPECT_GT(guarantees[Rarity::Legendary], 0);
    EXPECT_FALSE((GachaPityData{8, 38}.IsEpicGuaranteed() || GachaPityData{8, 38}.IsLegendaryGuaranteed()));
}

TEST(Gacha, CardsAreJudgedByTheRolledRarityAgainstTheCollectionBeforeThePack) {
    TestRuntime runtime;
    // Card 7 is the only card, so Epic and Legendary rolls fall back to it, yet its dust follows
    // the roll: 100 for Epic, 400 for Legendary. One owned copy still leaves room on an Epic roll,
    // but not on a Legendary one.
    CardContent::Install({.cards = {{.cardId = 7, .rarity = Rarity::Rare}}});
    const struct {
        GachaPityData pity;
        int owned, newCards, dust;
    } cases[] = {{{9, 0}, 0, 5, 0}, {{9, 0}, 1, 0, 0}, {{9, 0}, 2, 0, 5 * 100}, {{9, 39}, 1, 0, 5 * 400}};
    for (auto c : cases) {
        UserCollectionData collection;
        collection.AddCard(7, c.owned);
        const PackResult pack = GachaSystem::OpenPack(c.pity, &collection);
        EXPECT_EQ(pack.cards[0].cardId, 7);
        EXPECT_EQ(pack.NewCardCount(), c.newCards);
        EXPECT_EQ(pack.totalDust, c.dust);
    }
    EXPECT_EQ(GachaSystem::PickRandomCard(Rarity::Common), 0);
}

} // namespace
} // namespace tessivar
