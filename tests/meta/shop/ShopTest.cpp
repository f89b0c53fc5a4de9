/*
 * Drives the pack shop through its own buttons and checks both what is shown and what the player
 * ends up owning. A purchase moves the screen from Idle through Shaking and Spreading to
 * Revealing, and to Complete once the cards are turned. The tests interrupt that path with double
 * taps, refused payments and closing, then compare gold, collection and turned cards.
 */
#include "../PlayerScreenTest.h"
#include "content/cards/CardContent.h"
#include "meta/collection/TraitTexts.h"
#include "meta/shop/PackSummary.h"
#include "meta/shop/ShopPackAnimation.h"

namespace tessivar {
namespace {

using enum ShopPackAnimation::ShopState;

// Starts each test with 300 gold and no free pack, so a purchase has to be paid for and leaves
// 200. The shop member is loaded before the constructor body runs, which lets the body fill the
// profile first and open the screen afterwards.
struct Shop : PlayerScreenTest {
    Shop() {
        Profile().gold = 300;
        Profile().freePacks = 0;
        shop.Open();
    }

    bool Reaches(ShopPackAnimation::ShopState state) {
        return pilot.WaitUntil([&] { return shop.State() == state; }, 10);
    }

    // ASSERT_TRUE returns from this helper only, so a caller carries on after a failure here. The
    // short wait follows the arrival in Revealing, before a test touches the cards.
    void BuyAndSpread() {
        pilot.Tap("shop.purchase");
        ASSERT_TRUE(Reaches(Revealing));
        pilot.Wait(0.3);
    }

    long Revealed() const {
        return std::ranges::count_if(shop.cardSlots, [](const auto& slot) { return slot->IsRevealed(); });
    }

    ShopPackAnimation& shop = Load<ShopPackAnimation>("Shop {}");
};

TEST_F(Shop, ADoubleTapBuysOnePackWhichIsKeptBeforeItIsShown) {
    DoubleTap("shop.purchase");
    ASSERT_TRUE(Reaches(Shaking));
    // One pack costs 100, so a second purchase from the double tap would leave 100 gold and ten
    // cards. Both are checked during the shake, while no card is turned yet.
    EXPECT_EQ(Profile().gold, 200);
    EXPECT_EQ(UserDataManager::Instance().Collection()->TotalCardCount(), 5);
    EXPECT_EQ(Revealed(), 0);
}

TEST_F(Shop, AFailedPaymentCostsNothingAndCanBeTriedAgain) {
    calls.RefuseCall(1);
    pilot.Tap("shop.purchase");
    pilot.Wait(1);
    EXPECT_EQ(shop.State(), Idle);
    EXPECT_EQ(Profile().gachaPity.totalPacks, 0);
    pilot.Expect("shop.gold", "300");
    pilot.Expect("shop.refusal", "Nothing was spent");

    BuyAndSpread();
    pilot.Expect("shop.gold", "200");
}

TEST_F(Shop, ClosingDuringThePaymentNeitherGivesAwayNorLosesThePack) {
    const auto buyAndLeave = [this] {
        shop.Open();
        DoubleTap("shop.purchase");
        shop.Close();
        pilot.Wait(1);
        return std::pair(Profile().gold, UserDataManager::Instance().Collection()->TotalCardCount());
    };
    // Only the first purchase is refused, so it leaves (300, 0). The second goes through although
    // the screen was closed at once, and its double tap still pays 100 for five cards.
    calls.RefuseCall(1);
    EXPECT_EQ(buyAndLeave(), std::pair(300, 0));
    EXPECT_EQ(buyAndLeave(), std::pair(200, 5));
}

TEST_F(Shop, TapsAndBackAreIgnoredWhileCardsMove) {
    pilot.Tap("shop.purchase");
    ASSERT_TRUE(Reaches(Spreading));
    pilot.Tap("shop.back");
    ASSERT_TRUE(Reaches(Revealing));

    // The first tap starts a turn, and the other two arrive with no wait between them. One
    // revealed card and an enabled shop show that both were dropped.
    for (const auto* name : {"shop.card0.button", "shop.card1.button", "shop.back"})
        pilot.Tap(name);
    pilot.Wait(1);
    EXPECT_TRUE(shop.IsEnabled());
    EXPECT_EQ(Revealed(), 1);
}

TEST_F(Shop, OpenAllTurnsTheRarestLast) {
    BuyAndSpread();
    const Rarity rarities[] = {Rarity::Legendary, Rarity::Common, Rarity::Epic, Rarity::Common, Rarity::Rare};
    // Rarities are overwritten by slot, keeping the card ids, so the expected order does not
    // depend on what the pack drew.
    for (const auto& slot : shop.cardSlots)
        slot->SetCardResult({.cardId = slot->CardResult().cardId, .rarity = rarities[slot->SlotIndex()]});
    std::vector<int> order;
    // Notes each slot the first time it is seen turned. Slots 1 and 3 are Common, 4 Rare, 2 Epic
    // and 0 Legendary, hence 1, 3, 4, 2, 0, with equal rarities in slot order.
    pilot.afterStep = [&] {
        for (const auto& slot : shop.cardSlots)
            if (slot->IsRevealed() && std::ranges::count(order, slot->SlotIndex()) == 0)
                order.push_back(slot->SlotIndex());
    };
    pilot.Tap("shop.openAll");
    ASSERT_TRUE(Reaches(Complete));
    EXPECT_EQ(order, (std::vector{1, 3, 4, 2, 0}));
}

TEST_F(Shop, ACardTappedDuringOpenAllCountsOnce) {
    BuyAndSpread();
    pilot.Tap("shop.openAll");
    ASSERT_TRUE(Reaches(Revealing));
    // Calls the click handler directly on every slot, so no button state can hold the click back
    // while the run is going.
    for (const auto& slot : shop.cardSlots)
        slot->OnClicked(slot->SlotIndex());
    ASSERT_TRUE(Reaches(Complete));
    EXPECT_EQ(Revealed(), 5);
    pilot.Wait(2);
    EXPECT_EQ(shop.State(), Complete);
}

TEST_F(Shop, ClosingDuringOpenAllLeavesTheNextPackFaceDown) {
    BuyAndSpread();
    pilot.Tap("shop.openAll");
    ASSERT_TRUE(Reaches(Revealing));
    shop.Close();
    shop.Open();
    pilot.Wait(0.3);
    BuyAndSpread();
    // Long enough for a turn left over from the closed run to show up on the new pack.
    pilot.Wait(3);
    EXPECT_EQ(shop.State(), Revealing);
    EXPECT_EQ(Revealed(), 0);
}

TEST_F(Shop, ClosingStopsTheShakeAndATurnUnderWay) {
    const auto expectStillStackOnReopening = [this] {
        shop.Close();
        shop.Open();
        pilot.Wait(2);
        EXPECT_EQ(shop.State(), Idle);
        EXPECT_EQ(Revealed(), 0);
    };
    pilot.Tap("shop.purchase");
    ASSERT_TRUE(Reaches(Shaking));
    expectStillStackOnReopening();

    BuyAndSpread();
    pilot.Tap("shop.card0.button");
    expectStillStackOnReopening();
}

TEST_F(Shop, TheSummaryListsOnlyWhatThePackBrought) {
    const GachaCardResult fresh{.isNew = true}, surplus{.isDuplicate = true, .dustValue = 100};
    // The last number is the gold paid: 0 adds "Free pack" and 100 leaves it out. A card that is
    // neither new nor a duplicate gives no count, so the general sentence appears instead.
    EXPECT_EQ(BuildSummaryText({{fresh, surplus, surplus}, 200, 0}),
              "Free pack  ·  New cards: 1  ·  Duplicates: 2  ·  +200 Dust");
    EXPECT_EQ(BuildSummaryText({{fresh, fresh}, 0, 100}), "New cards: 2");
    EXPECT_EQ(BuildSummaryText({{GachaCardResult()}, 0, 100}), "Added to your collection");
}

// A turned card reads its effects as the card detail panel does, a line each, and carries no marks; only a
// unit of one of the tribes wears a badge.
TEST_F(Shop, ATurnedCardReadsItsEffectsAsTheDetailPanelDoes) {
    BuyAndSpread();
    pilot.Tap("shop.openAll");
    ASSERT_TRUE(Reaches(Complete));
    for (const auto& slot : shop.cardSlots) {
        const auto& card = CardContent::Get(slot->CardResult().cardId);
        std::vector<std::string> shownRules, marks;
        int badges = 0;
        // A std::function is needed because the lambda calls itself by name. Hidden items end the
        // descent, so only what the player can see is collected.
        const std::function<void(QQuickItem&)> visit = [&](QQuickItem& item) {
            if (!item.isVisible()) return;
            if (item.objectName() == "card.rules")
                shownRules.push_back(item.property("text").toString().toStdString());
            if (item.objectName() == "card.effectIcon")
                marks.push_back(item.property("sprite").toString().toStdString());
            if (item.objectName() == "card.tribe") ++badges;
            for (auto* child : item.childItems())
                visit(*child);
        };
        visit(*slot.Get());
        // Comparing whole lists also requires exactly one visible rules text per card.
        EXPECT_EQ(shownRules, std::vector{CardEffectText(card)}) << card.cardId;
        EXPECT_EQ(marks, std::vector<std::string>()) << card.cardId;
        // The range test relies on the tribes being declared consecutively from Human to Demon.
        const bool tribal = card.GetTribe() >= Tribe::Human && card.GetTribe() <= Tribe::Demon;
        EXPECT_EQ(badges, card.IsSummonCard() && tribal ? 1 : 0) << card.cardId;
    }
}

} // namespace
} // namespace tessivar
