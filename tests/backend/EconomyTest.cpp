/*
 * These tests drive one player's economy through UserDataManager and RewardService against a test
 * cloud, then compare the balances in memory with what the cloud holds. Operations start as tasks:
 * awaiting one steps it to its end, while leaving it pending lets a second one overlap it. Calls
 * can be refused, answered into nowhere or cut off, and a second TestPlayer on the same cloud
 * plays another device of the same account. Checks that read the cloud come after the awaited
 * operation or save that should have written there.
 */
#include "backend/economy/RewardService.h"
#include "content/cards/CardContent.h"
#include "content/cards/CardDatabaseSO.h"
#include "platform/runtime/Task.h"
#include "support/backend/TestPlayer.h"

#include <gtest/gtest.h>

#include <climits>

namespace tessivar {
namespace {

// These ids have to agree with the fixture's catalogue, which numbers a card by its rarity's value
// plus one.
constexpr int CommonCard = 1, RareCard = 2, EpicCard = 3, LegendaryCard = 4;

// The cloud is declared before the player because the player is built on it and must be destroyed
// first. The two references lead into the player, so tests can set a balance directly without
// saving it.
struct Economy : testing::Test {
    Economy() {
        CardDatabaseSO catalogue;
        // One card per rarity, with ids starting at 1, so 0 and 99 stay unknown to the catalogue
        // and serve as invalid ids below.
        for (const Rarity rarity : EnumValues<Rarity>())
            catalogue.cards.push_back({.cardId = static_cast<int>(rarity) + 1, .rarity = rarity});
        CardContent::Install(catalogue);
    }
    // Reads the server's copy, not the collection in memory. Keys are card ids as text, and a card
    // whose last copy is gone has no key at all.
    Value StoredCards() { return cloud.Get(player.Path("/data/collection"))["cards"]; }

    TestCloud cloud;
    TestPlayer player{cloud};
    UserDataManager& data = player.Data();
    UserProfileData& profile = player.Profile();
};

TEST_F(Economy, BalancesNeitherGoNegativeNorOverflow) {
    EXPECT_FALSE(player.Await(data.AddGoldAsync(-5)));
    EXPECT_FALSE(player.Await(data.SpendGoldAsync(-5)));
    EXPECT_FALSE(player.Await(data.SpendFreePackAsync()));
    // Spending nothing counts as a success, unlike a negative amount.
    EXPECT_TRUE(player.Await(data.SpendGoldAsync(0)));

    player.Await(data.AddGoldAsync(100));
    // The first spend is left pending, so the second meets it halfway. With 100 gold only one of
    // them can be paid, and the later one must be refused although the first is not confirmed yet.
    const auto first = data.SpendGoldAsync(100);
    EXPECT_FALSE(player.Await(data.SpendGoldAsync(100)));
    EXPECT_TRUE(player.Await(first));
    EXPECT_EQ(profile.gold, 0);

    // One below the limit, so adding INT_MAX would wrap around. Each of the three ways to gain
    // gold has to stop at INT_MAX.
    profile.gold = INT_MAX - 1;
    player.Await(data.AddGoldAsync(INT_MAX));
    player.Await(data.GrantMatchRewardAsync(false, true));
    player.Await(RewardService::GrantRewardsAsync({{RewardType::Gold, 9}}, "test"));
    EXPECT_EQ(profile.gold, INT_MAX);
}

TEST_F(Economy, CraftingAndDisenchantingExchangeDustForCards) {
    // A rare costs 100 dust, so 99 is just too little.
    profile.dust = 99;
    EXPECT_FALSE(player.Await(data.CraftCardAsync(RareCard, Rarity::Rare)));
    profile.dust = 100;
    EXPECT_TRUE(player.Await(data.CraftCardAsync(RareCard, Rarity::Rare)));
    EXPECT_EQ(StoredCards(), Value(ValueMap{{"2", 1}}));

    EXPECT_TRUE(player.Await(data.DisenchantCardAsync(RareCard, Rarity::Rare)));
    EXPECT_FALSE(player.Await(data.DisenchantCardAsync(RareCard, Rarity::Rare)));
    EXPECT_EQ(StoredCards(), Value(ValueMap{}));
    // Crafting took all 100 dust and disenchanting gave back 20. The refused second attempt added
    // nothing.
    EXPECT_EQ(cloud.Get(player.Path())["dust"], Value(20));
}

TEST_F(Economy, AFailedExchangeUndoesOnlyItself) {
    profile.dust = 40;
    player.calls.RefuseCall(1);
    // Both tasks are started before either is awaited, so the gain lands while the craft that will
    // fail is still open.
    const auto craft = data.CraftCardAsync(CommonCard, Rarity::Common);
    const auto gain = data.AddDustAsync(7);
    EXPECT_FALSE(player.Await(craft));
    player.Await(gain);
    // 40 - 40 + 7, then the 40 comes back: 47. Restoring the balance from before the craft would
    // give 40 and lose the gain.
    EXPECT_EQ(profile.dust, 47);
    EXPECT_FALSE(data.OwnsCard(CommonCard));

    // The overlapping save stored the exchange, so the next one has to take back both halves.
    player.Await(data.SaveProfileAsync());
    EXPECT_EQ(cloud.Get(player.Path())["dust"], Value(47));
    EXPECT_EQ(StoredCards(), Value(ValueMap{}));
}

TEST_F(Economy, AnExchangeWhoseAnswerWasLostIsReadBackAndReportedAsDone) {
    profile.dust = 40;
    player.RunFor(0.5);
    player.calls.LoseAnswer(1);
    // The service did carry out the craft, so reporting a failure here would be wrong, and so
    // would running it a second time.
    EXPECT_TRUE(player.Await(data.CraftCardAsync(CommonCard, Rarity::Common)));
    EXPECT_EQ(profile.dust, 0);
    EXPECT_TRUE(data.OwnsCard(CommonCard));
    // A further save must not apply the exchange again: the dust stays 0 and there is one copy,
    // not two.
    player.Await(data.SaveProfileAsync());
    EXPECT_EQ(cloud.Get(player.Path())["dust"], Value(0));
    EXPECT_EQ(StoredCards(), Value(ValueMap{{"1", 1}}));
}

// Until the server can say whether the commit arrived, nothing is reported and nothing else is written.
// The player is told once that the change is not confirmed yet, and once how it ended.
TEST_F(Economy, AnExchangeWhoseAnswerWasLostWaitsForTheServerToComeBack) {
    std::vector<std::string> told;
    data.OnChangeUnconfirmed.Subscribe(player.root, [&] { told.push_back("unconfirmed"); });
    data.OnChangeSettled.Subscribe(player.root,
                                   [&](bool stored) { told.push_back(stored ? "stored" : "lost"); });
    profile.dust = 40;
    player.RunFor(0.5);
    player.calls.LoseAnswer(1);
    const auto craft = data.CraftCardAsync(CommonCard, Rarity::Common);
    const auto gain = data.AddGoldAsync(5);
    player.calls.SetOffline(true);
    // One second short of the limit after which the player is told.
    player.RunFor(PlayerStore::UnconfirmedSeconds - 1);
    EXPECT_TRUE(told.empty()) << "a short wait goes unmentioned";
    player.RunFor(120);
    // The gain has no fault of its own, yet it waits behind the craft whose outcome is unknown.
    EXPECT_FALSE(craft.IsCompleted() || gain.IsCompleted());
    EXPECT_EQ(told, std::vector<std::string>{"unconfirmed"});

    player.calls.SetOffline(false);
    EXPECT_TRUE(player.Await(craft));
    EXPECT_EQ(told, (std::vector<std::string>{"unconfirmed", "stored"}));
    EXPECT_TRUE(player.Await(gain));
    EXPECT_EQ(std::tuple(profile.dust, profile.gold, data.GetOwnedCardCount(CommonCard)),
              std::tuple(0, 5, 1));
    EXPECT_EQ(cloud.Get(player.Path())["dust"], Value(0));
    EXPECT_EQ(cloud.Get(player.Path())["gold"], Value(5));
    EXPECT_EQ(StoredCards(), Value(ValueMap{{"1", 1}}));
}

// Two devices of one player, each stepped in turn, spending and earning at the same moment.
TEST_F(Economy, TwoDevicesOfOnePlayerNeitherEraseEachOthersGainsNorSpendTheSameGoldTwice) {
    profile.gold = 150;
    player.Await(data.SaveProfileAsync());
    TestPlayer other(cloud);
    // Starts the operation on both devices before either is stepped, then advances them in turn,
    // and returns how many reported success. The cap of 600 frames keeps a stuck task from hanging
    // the test.
    const auto both = [&](auto operation) {
        std::vector<Task<bool>> tasks;
        for (TestPlayer* device : {&player, &other}) {
            const auto scope = device->Enter();
            tasks.push_back(operation(device->Data()));
        }
        for (int frame = 0; frame < 600 && !std::ranges::all_of(tasks, &Task<bool>::IsCompleted); ++frame) {
            player.StepVirtual();
            other.StepVirtual();
        }
        return std::ranges::count_if(tasks, &Task<bool>::Result);
    };
    // Both devices see 150 gold, enough for one spend of 100 each, but the stored gold covers only
    // one: 150 - 100 = 50.
    EXPECT_EQ(both([](UserDataManager& device) { return device.SpendGoldAsync(100); }), 1);
    EXPECT_EQ(cloud.Get(player.Path())["gold"], Value(50));
    // 50 + 30 + 30 = 110. A device writing its own total would leave 80.
    EXPECT_EQ(both([](UserDataManager& device) { return device.AddGoldAsync(30); }), 2);
    EXPECT_EQ(cloud.Get(player.Path())["gold"], Value(110));
    EXPECT_EQ(both([](UserDataManager& device) { return device.SaveProfileAsync(); }), 2);
    EXPECT_EQ(std::pair(profile.gold, other.Profile().gold), std::pair(110, 110))
        << "each has seen the other";
}

// Another device of the same player, as the operator's write stands in for it.
TEST_F(Economy, ASaveNeverWritesOverWhatAnotherDeviceStored) {
    profile.gold = 300;
    player.Await(data.SaveProfileAsync());
    player.RunFor(0.5);
    // Written straight to the cloud, so the player's memory still says 300 when the next spend
    // begins.
    cloud.Merge(player.Path(), {{"gold", 800}, {"displayName", "Renamed"}});
    cloud.Set(player.Path("/data/collection"), {{"cards", ValueMap{{"1", 2}}}});

    EXPECT_TRUE(player.Await(data.SpendGoldAsync(100)));
    EXPECT_EQ(profile.gold, 700) << "the spend is put on top of the other device's gain";
    EXPECT_EQ(profile.displayName, "Renamed");
    EXPECT_EQ(cloud.Get(player.Path())["gold"], Value(700));
    EXPECT_EQ(StoredCards(), Value(ValueMap{{"1", 2}}));

    // Memory says 700, which would cover the spend, but the stored 50 decides. The refusal also
    // brings the memory down to 50.
    cloud.Merge(player.Path(), {{"gold", 50}});
    EXPECT_FALSE(player.Await(data.SpendGoldAsync(100))) << "it no longer fits what is stored";
    EXPECT_EQ(profile.gold, 50);
    EXPECT_EQ(cloud.Get(player.Path())["gold"], Value(50));
}

TEST_F(Economy, BulkDisenchantingKeepsTwoCopiesAndEveryLegendaryOrUnknownCard) {
    auto& cards = data.Collection()->cards;
    // Five commons have three extras, three rares have one and two epics none. The legendary is
    // kept whatever its count, and so are 99, which is not in the catalogue, and the keys "01" and
    // "note", which are not ids as the game writes them.
    cards = {{"1", 5}, {"2", 3}, {"3", 2}, {"4", 4}, {"99", 9}, {"01", 9}, {"note", 9}};
    const auto preview = data.PreviewDisenchantAllExtrasDetailed();
    EXPECT_EQ(std::tuple(preview.commonCount, preview.commonDust, preview.rareCount, preview.rareDust,
                         preview.epicCount),
              std::tuple(3, 15, 1, 20, 0));

    // Copied before the call because cards refers to the live collection, which the call changes.
    auto expected = cards;
    expected["1"] = expected["2"] = 2;
    // Three commons at 5 dust and one rare at 20 make 4 cards and 35 dust, as the preview said.
    EXPECT_EQ(player.Await(data.DisenchantAllExtrasAsync()), (DisenchantTotal{4, 35}));
    EXPECT_EQ(cards, expected);
    EXPECT_EQ(profile.dust, 35);
    // Four copies of one legendary count once.
    EXPECT_EQ(data.Collection()->LegendaryCount(), 1);
    EXPECT_EQ(player.Await(data.DisenchantAllExtrasAsync()), DisenchantTotal());
}

TEST_F(Economy, RewardsAddUpAndACardRewardIsOneCopy) {
    using enum RewardType;
    // The gold entries add up to 150. The epic's amount of 3 still gives one copy, card id 0 gives
    // no card, and the icon reward leaves the profile's icon at 0.
    const auto granted = player.Await(RewardService::GrantRewardsAsync({{Gold, 100},
                                                                        {Gold, 50},
                                                                        {Pack, 2},
                                                                        {Card, 3, EpicCard},
                                                                        {Card, 1, 0},
                                                                        {ProfileIcon, 1, LegendaryCard}},
                                                                       "test"));
    EXPECT_TRUE(granted.success);
    EXPECT_EQ(granted.gold, 150);
    EXPECT_EQ(granted.cardIds, std::vector{EpicCard});
    EXPECT_EQ(cloud.Get(player.Path())["freePacks"], Value(2));
    EXPECT_EQ(StoredCards(), Value(ValueMap{{"3", 1}}));
    EXPECT_EQ(profile.profileIconId, 0);

    // Once the user data is destroyed, a grant has to report failure.
    data.Destroy();
    EXPECT_FALSE(player.Await(RewardService::GrantRewardsAsync({{Gold, 1}}, "test")).success);
}

} // namespace
} // namespace tessivar
