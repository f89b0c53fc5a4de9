// Every economy operation is run with its first backend call failing, then its second, and so on.
#include "backend/economy/PackPurchase.h"
#include "backend/mail/MailManager.h"
#include "backend/progress/AchievementManager.h"
#include "backend/progress/CampaignManager.h"
#include "content/cards/CardContent.h"
#include "platform/cloud/model/ValueJson.h"
#include "support/backend/TestPlayer.h"
#include "support/server/PostgresCluster.h"

#include <gtest/gtest.h>

namespace tessivar {
namespace {

using namespace std::chrono;

// A snapshot of all that an operation can pay or take, so that a test compares whole states at
// once. Both constructors fill balances in the same order, because the comparisons go by position:
// gold, dust, gems, free packs, total packs. A balance added to one must be added to the other at
// the same place.
struct Holdings {
    explicit Holdings(UserDataManager& data)
        : balances{data.Profile()->gold, data.Profile()->dust, data.Profile()->gems,
                   data.Profile()->freePacks, data.Profile()->gachaPity.totalPacks},
          cards(data.Collection()->OwnedCards()) {}

    // What the server holds, read as an operator would.
    Holdings(TestCloud& cloud, const std::string& profilePath) {
        const auto profile = cloud.Get(profilePath);
        // A field the document lacks counts as 0, so a profile that never stored it still compares
        // equal to the one in memory.
        for (const char* key : {"gold", "dust", "gems", "freePacks"})
            balances.push_back(static_cast<int>(profile[key].Or<std::int64_t>(0)));
        balances.push_back(static_cast<int>(profile["gachaPity"]["totalPacks"].Or<std::int64_t>(0)));
        const auto collection = cloud.Get(profilePath + "/data/collection");
        // Stored ids are text and CardCounts has numbers, so each key is converted. A key that
        // does not start with a number makes std::stoi throw and fails the test.
        for (const auto& [cardId, copies] : collection["cards"].Or(ValueMap()))
            cards[std::stoi(cardId)] = static_cast<int>(copies.Or<std::int64_t>(0));
    }

    // True as soon as one balance or one card count is above the limit's; being lower elsewhere
    // does not make up for it. The limit needs an entry for every card compared, since at() throws
    // for an absent one.
    bool Exceeds(const Holdings& limit) const {
        return !std::ranges::equal(balances, limit.balances, std::less_equal()) ||
               std::ranges::any_of(
                   cards, [&](const auto& card) { return card.second > limit.cards.at(card.first); });
    }
    bool operator==(const Holdings&) const = default;
    friend void PrintTo(const Holdings& holdings, std::ostream* out) {
        *out << testing::PrintToString(holdings.balances) << testing::PrintToString(holdings.cards);
    }

    std::vector<int> balances;
    CardCounts cards;
};

// What a second successful round brings: PaysAgain pays or charges once more, PaysNothing leaves
// the holdings as they are. The tests use it to decide whether an operation may be repeated after
// a restart without changing the expected end.
enum class Repeat { PaysAgain, PaysNothing };

// The name does three jobs: it is the suffix of the test's name, the key into Starts, and what
// Equip checks for "FreePack". It therefore has to be unique and made of letters and digits.
struct Operation {
    std::string name;
    Repeat repeat;
    // Answers whether the operation reported that it took place.
    std::function<bool(TestPlayer&)> run;
};

// Prints the bare name, which PrintToStringParamName then turns into the test's suffix.
void PrintTo(const Operation& operation, std::ostream* out) {
    *out << operation.name;
}

// Crafted and disenchanted as a rare. Equip hands out three copies, so there is one to disenchant
// and one above the two that bulk disenchanting keeps.
constexpr int Card = 100;

bool ClaimMail(TestPlayer& player, const char* id) {
    return player.Await(MailManager::Instance().ClaimRewardAsync(id));
}

// The generator is reseeded before each purchase, so every run draws the same cards and can be
// compared with the undisturbed one. Whether the pack is free or paid depends on the free packs
// that Equip gave.
bool BuyPack(TestPlayer& player) {
    player.random = Random(5);
    return player.Await(PurchasePackAsync(player.Data())).has_value();
}

// Each entry awaits its operation to the end and reduces the result to whether it took place: a
// count or an amount above zero, a value that is present, or the plain answer.
const Operation Operations[] = {
    {"Spend", Repeat::PaysAgain, [](TestPlayer& p) { return p.Await(p.Data().SpendGoldAsync(30)); }},
    {"Craft", Repeat::PaysAgain,
     [](TestPlayer& p) { return p.Await(p.Data().CraftCardAsync(Card, Rarity::Rare)); }},
    {"Disenchant", Repeat::PaysAgain,
     [](TestPlayer& p) { return p.Await(p.Data().DisenchantCardAsync(Card, Rarity::Rare)); }},
    {"BulkDisenchant", Repeat::PaysNothing,
     [](TestPlayer& p) { return p.Await(p.Data().DisenchantAllExtrasAsync()).count > 0; }},
    {"FreePack", Repeat::PaysAgain, BuyPack},
    {"GoldPack", Repeat::PaysAgain, BuyPack},
    {"MatchReward", Repeat::PaysAgain,
     [](TestPlayer& p) { return p.Await(p.Data().GrantMatchRewardAsync(false, true)) > 0; }},
    {"PersonalMail", Repeat::PaysNothing, [](TestPlayer& p) { return ClaimMail(p, "personal"); }},
    {"GlobalMail", Repeat::PaysNothing, [](TestPlayer& p) { return ClaimMail(p, "global"); }},
    {"StageClear", Repeat::PaysNothing,
     [](TestPlayer& p) {
         return p.Await(CampaignManager::Instance().RecordStageClear("ch1_s2", 1)).has_value();
     }},
    {"Milestone", Repeat::PaysNothing,
     [](TestPlayer& p) {
         return p.Await(
             CampaignManager::Instance().ClaimMilestoneAsync({3, RewardEntry{RewardType::Card, 1, Card}}));
     }},
    {"StarterGrant", Repeat::PaysNothing,
     [](TestPlayer& p) { return p.Await(p.Data().GrantStarterContentAsync()); }},
    {"Achievement", Repeat::PaysNothing,
     [](TestPlayer& p) { return p.Await(AchievementManager::Instance().ClaimReward("campaign")); }},
};

// An ASSERT leaves only this helper, not the test that called it, so the caller goes on after a
// failed save.
void SaveEverything(TestPlayer& player) {
    ASSERT_TRUE(player.Await(player.Data().SaveProfileAsync()));
    ASSERT_TRUE(player.Await(player.Data().SaveCollectionAsync()));
}

// Loads what the claims depend on. A restarted player needs it too before mail or achievements are
// claimed again.
void EnterLobby(TestPlayer& player) {
    AchievementManager::Instance().Initialize();
    player.Await(MailManager::Instance().InitializeAsync(player.Data().UserId()));
}

// The personal mail lies under the player's path, while the global one is a single document for
// all players of this cloud. Both pay 10 gold and one pack and stay open for a day.
void PostMails(TestCloud& cloud, TestPlayer& player) {
    const ValueMap mail{{"active", true},
                        {"createdAt", Time::UtcNow()},
                        {"expiresAt", Time::UtcNow() + 24h},
                        {"rewards", ValueFromJson(R"({"gold": 10, "packs": 1})")}};
    cloud.Set(player.Path("/mail/personal"), mail);
    cloud.Set("globalMail/global", mail);
}

// Where the service keeps its documents: a SQLite file, unless a suite has started a PostgreSQL.
std::string& StoreUrl() {
    // Handed out by reference so that a suite can set the address before its fixtures are built
    // and clear it afterwards.
    static std::string url;
    return url;
}

// Each test first runs its operation undisturbed and keeps the holdings before and after. The
// Expect functions then repeat it for other players under faults and compare with these two
// states. They are members so that the SQLite and PostgreSQL suites can share them.
struct FailingCalls : testing::TestWithParam<Operation> {
    // Runs the operation undisturbed, to learn what it gives and how many calls it makes.
    void SetUp() override {
        TestPlayer player(cloud, "undisturbed");
        Equip(player);
        before.emplace(player.Data());
        // Counted after Equip, so its saves and mail calls are left out. Faults are armed at the
        // same point, which is why call 1 here is call 1 there.
        const int callsBefore = player.calls.CallCount();
        ASSERT_TRUE(GetParam().run(player));
        callCount = player.calls.CallCount() - callsBefore;
        after.emplace(player.Data());
        // If the operation changed nothing, whole and nothing would look alike and the comparisons
        // would prove nothing.
        ASSERT_NE(before, after);
        // With no calls the fault loops would not run once, and the tests would pass without
        // testing.
        ASSERT_GT(callCount, 0);
    }

    // Gives the player what it takes for each of the operations to do something.
    void Equip(TestPlayer& player) {
        auto& profile = player.Profile();
        profile.gold = profile.dust = 150;
        // The comparison becomes 1 or 0: one free pack for FreePack, none for the others, so that
        // GoldPack has to pay.
        profile.freePacks = GetParam().name == "FreePack";
        profile.campaignStars["ch1_s1"] = 3;
        profile.achievementProgress["campaign"] = 1;
        for (const auto& card : CardContent::GetAllCards())
            if (card.rarity == Rarity::Common || card.cardId == Card)
                player.Data().Collection()->AddCard(card.cardId, 3);
        // Saved before the fault is armed, so a restarted player finds this state even if the
        // operation stores nothing.
        SaveEverything(player);

        // The mails have to be in the cloud before the lobby loads them.
        PostMails(cloud, player);
        EnterLobby(player);
    }

    void ExpectWholeOrNothingAndNeverTwice();
    void ExpectNothingPaidTwiceAfterQuitting();
    void ExpectWholeOrNothingAfterAKill();
    void ExpectTwoDevicesToAddUp();

    // Built anew for each test with the address set at that moment, so a suite must have set its
    // own before the first test.
    TestCloud cloud{StoreUrl()};
    std::optional<Holdings> before, after;
    int callCount = 0;
};

// How a call goes wrong: it never reaches the service, or the service carries it out and its answer is lost
// (a train enters a tunnel), or the service carries it out and stops before it answers, to start again on
// the same database (the server dies and is started again).
struct Fault {
    // Names the fault for messages and for the player's id, and points to the CloudCalls method
    // that arms it for the n-th call from then on.
    const char* name;
    void (CloudCalls::*inject)(int n);
};

constexpr Fault Faults[] = {{"is lost on its way", &CloudCalls::FailCall},
                            {"is carried out, its answer lost", &CloudCalls::LoseAnswer},
                            {"is carried out, the service restarted", &CloudCalls::RestartServiceAfter}};

// Whatever happens to one call, the operation reports what the server has: its whole effect once, or none.
// The next save keeps that, and so does a restart.
void FailingCalls::ExpectWholeOrNothingAndNeverTwice() {
    const Operation& operation = GetParam();
    for (const Fault& fault : Faults) {
        // Each call gets its turn to fail: an operation with 4 calls is run 12 times, 4 for each
        // of the three faults.
        for (int failing = 1; failing <= callCount; ++failing) {
            SCOPED_TRACE(Format("call {0} of {1} {2}", failing, callCount, fault.name));
            // A name of its own for each fault and call, so that no run starts from what an
            // earlier one stored.
            const std::string device = Format("{0}{1}", fault.name, failing);
            {
                // The inner block ends this player before the next one is built under the same
                // name, which stands for quitting and starting again.
                TestPlayer player(cloud, device);
                Equip(player);
                (player.calls.*fault.inject)(failing);
                const bool reported = operation.run(player);
                // The fault must have left an error or a warning; otherwise it may not have struck
                // at all.
                EXPECT_FALSE(player.errors.empty() && player.warnings.empty());
                // The report decides which state is expected. A spend of 30 from 150 must show 120
                // if it said yes and 150 if it said no.
                EXPECT_EQ(Holdings(player.Data()), reported ? after : before);
                EXPECT_EQ(Holdings(cloud, player.Path()), reported ? after : before) << "on the server";
                SaveEverything(player);
                EXPECT_EQ(Holdings(player.Data()), reported ? after : before) << "after the next save";
                // An operation that reported failure must still be possible, and the retry brings
                // the player to the same end as the undisturbed run.
                if (!reported) {
                    EXPECT_TRUE(operation.run(player));
                    SaveEverything(player);
                }
            }
            TestPlayer restarted(cloud, device);
            EnterLobby(restarted);
            // By now it has been paid once, so a further try must change nothing. Operations that
            // pay again are left out, as they would rightly move the holdings past after.
            if (operation.repeat == Repeat::PaysNothing) operation.run(restarted);
            EXPECT_EQ(Holdings(restarted.Data()), after);
        }
    }
}

void FailingCalls::ExpectNothingPaidTwiceAfterQuitting() {
    const Operation& operation = GetParam();
    for (const Fault& fault : Faults) {
        for (int failing = 1; failing <= callCount; ++failing) {
            const std::string device = Format("{0}{1}", fault.name, failing);
            {
                TestPlayer player(cloud, device);
                Equip(player);
                (player.calls.*fault.inject)(failing);
                // The answer is ignored and nothing is saved afterwards, so the restart sees just
                // what had reached the service when the player quit.
                operation.run(player);
            }
            TestPlayer restarted(cloud, device);
            EnterLobby(restarted);
            if (operation.repeat == Repeat::PaysNothing) operation.run(restarted);
            const Holdings stored(restarted.Data());
            // A spend that did not happen leaves 150 gold, which is above the 120 in after, hence
            // the separate comparison with before. Otherwise no amount may be higher than one
            // payment makes it.
            EXPECT_TRUE(stored == before || !stored.Exceeds(*after))
                << "call " << failing << " " << fault.name;
        }
    }
}

// The game is killed once the service has carried out a call and before the answer is back. The restarted
// game finds the whole effect stored or none of it (what pays only once is tried again, and then pays in
// full), and saves on top of that.
void FailingCalls::ExpectWholeOrNothingAfterAKill() {
    const Operation& operation = GetParam();
    for (int killed = 1; killed <= callCount; ++killed) {
        SCOPED_TRACE(Format("killed after call {0} of {1}", killed, callCount));
        const std::string device = Format("killed{0}", killed);
        {
            TestPlayer player(cloud, device);
            Equip(player);
            // Armed after Equip, so the kill falls on one of the operation's own calls.
            player.calls.KillAfter(killed);
            try {
                operation.run(player);
            } catch (const std::exception&) { // still waiting for the server when the game was killed
            }
        }
        // Declared outside the block so that it outlives the restarted player and can be compared
        // with the third start.
        std::optional<Holdings> stored;
        {
            TestPlayer restarted(cloud, device);
            EnterLobby(restarted);
            if (operation.repeat == Repeat::PaysNothing) operation.run(restarted);
            stored.emplace(restarted.Data());
            // The second try either finds the reward paid or pays it now, so the end is after in
            // both cases. What pays again is not retried, so both states are allowed, but nothing
            // in between.
            if (operation.repeat == Repeat::PaysNothing)
                EXPECT_EQ(stored, after);
            else
                EXPECT_TRUE(stored == before || stored == after) << testing::PrintToString(*stored);
            SaveEverything(restarted);
        }
        // A third start reads the state back, which shows that saving after the kill neither
        // dropped the effect nor added it again.
        TestPlayer again(cloud, device);
        EnterLobby(again);
        EXPECT_EQ(Holdings(again.Data()), stored) << "after the next save";
    }
}

TEST_P(FailingCalls, TwoDevicesOfOnePlayerAddUpAndNeverPayOnceTwice) {
    ExpectTwoDevicesToAddUp();
}

TEST_P(FailingCalls, TheOperationHappensWholeOrNotAtAllAndNeverTwice) {
    ExpectWholeOrNothingAndNeverTwice();
}

TEST_P(FailingCalls, QuittingRightAfterTheFailureNeverPaysTwice) {
    ExpectNothingPaidTwiceAfterQuitting();
}

TEST_P(FailingCalls, AGameKilledBeforeTheAnswerFindsTheWholeEffectOrNone) {
    ExpectWholeOrNothingAfterAKill();
}

// Makes one test of each TEST_P above for every operation, with the operation's name at the end.
INSTANTIATE_TEST_SUITE_P(Economy, FailingCalls, testing::ValuesIn(Operations),
                         testing::PrintToStringParamName());

// The same on PostgreSQL, whose transactions collide and are run again where SQLite's wait.
struct SlowFailingCallsOnPostgres : FailingCalls {
    // The cluster has to run before its address can be taken. One cluster serves the whole suite,
    // as starting it for each test would be repeated work.
    static void SetUpTestSuite() {
        cluster.emplace();
        StoreUrl() = cluster->Url();
    }
    static void TearDownTestSuite() {
        // The address is cleared before the cluster goes, so that a later suite does not try to
        // reach a stopped database.
        StoreUrl().clear();
        cluster.reset();
    }
    static inline std::optional<PostgresCluster> cluster;
};

// TEST_P registers a test for one fixture class, so the tests are declared again here and only
// their bodies are shared.
TEST_P(SlowFailingCallsOnPostgres, TheOperationHappensWholeOrNotAtAllAndNeverTwice) {
    ExpectWholeOrNothingAndNeverTwice();
}

TEST_P(SlowFailingCallsOnPostgres, QuittingRightAfterTheFailureNeverPaysTwice) {
    ExpectNothingPaidTwiceAfterQuitting();
}

TEST_P(SlowFailingCallsOnPostgres, TwoDevicesOfOnePlayerAddUpAndNeverPayOnceTwice) {
    ExpectTwoDevicesToAddUp();
}

TEST_P(SlowFailingCallsOnPostgres, AGameKilledBeforeTheAnswerFindsTheWholeEffectOrNone) {
    ExpectWholeOrNothingAfterAKill();
}

INSTANTIATE_TEST_SUITE_P(SlowPostgres, SlowFailingCallsOnPostgres, testing::ValuesIn(Operations),
                         testing::PrintToStringParamName());

// The same operations started on two devices of one player at the same moment, each stepped in turn. Each
// answers whether it reported that the operation took place.
Task<bool> Reported(const Owner&, Task<std::optional<PackResult>> purchase) {
    // The overloads turn differently typed results into one yes or no, so that the tasks of all
    // operations fit into one vector.
    const auto pack = co_await purchase;
    co_return pack.has_value();
}
Task<bool> Reported(const Owner&, Task<DisenchantTotal> disenchanting) {
    const DisenchantTotal total = co_await disenchanting;
    co_return total.count > 0;
}
Task<bool> Reported(const Owner&, Task<int> reward) {
    const int gold = co_await reward;
    co_return gold > 0;
}
// A clear without rewards counts as not paid here, since the device that comes second may still
// get a result. The entry in Operations is content with a result being present.
Task<bool> Reported(const Owner&, Task<std::optional<StageResult>> clear) {
    const auto result = co_await clear;
    co_return result && !result->rewards.empty();
}

using Start = std::function<Task<bool>(TestPlayer&)>;
// The counterparts of Operations that return the pending task instead of awaiting it, so that two
// devices can overlap. The keys must match the operations' names, because at() throws for a name
// that is absent.
const std::map<std::string, Start> Starts = {
    {"Spend", [](TestPlayer& p) { return p.Data().SpendGoldAsync(30); }},
    {"Craft", [](TestPlayer& p) { return p.Data().CraftCardAsync(Card, Rarity::Rare); }},
    {"Disenchant", [](TestPlayer& p) { return p.Data().DisenchantCardAsync(Card, Rarity::Rare); }},
    {"BulkDisenchant", [](TestPlayer& p) { return Reported(p.root, p.Data().DisenchantAllExtrasAsync()); }},
    {"FreePack",
     [](TestPlayer& p) {
         // Both devices get the same seed, and so does BuyPack, so the cards can be compared with
         // those of a run on one device.
         p.random = Random(5);
         return Reported(p.root, PurchasePackAsync(p.Data()));
     }},
    {"GoldPack",
     [](TestPlayer& p) {
         p.random = Random(5);
         return Reported(p.root, PurchasePackAsync(p.Data()));
     }},
    {"MatchReward",
     [](TestPlayer& p) { return Reported(p.root, p.Data().GrantMatchRewardAsync(false, true)); }},
    {"PersonalMail", [](TestPlayer&) { return MailManager::Instance().ClaimRewardAsync("personal"); }},
    {"GlobalMail", [](TestPlayer&) { return MailManager::Instance().ClaimRewardAsync("global"); }},
    {"StageClear",
     [](TestPlayer& p) {
         return Reported(p.root, CampaignManager::Instance().RecordStageClear("ch1_s2", 1));
     }},
    {"Milestone",
     [](TestPlayer&) {
         return CampaignManager::Instance().ClaimMilestoneAsync({3, RewardEntry{RewardType::Card, 1, Card}});
     }},
    {"StarterGrant", [](TestPlayer& p) { return p.Data().GrantStarterContentAsync(); }},
    {"Achievement", [](TestPlayer&) { return AchievementManager::Instance().ClaimReward("campaign"); }},
};

// What pays once is paid once, whichever device reports it; what pays again is paid as often as the devices
// report it, as if one had come after the other. Neither erases the other's, and the next saves keep it.
void FailingCalls::ExpectTwoDevicesToAddUp() {
    const Operation& operation = GetParam();
    TestPlayer first(cloud, "both");
    Equip(first);
    // Built after Equip has saved, under the same name, so that it starts from the same stored
    // holdings. It needs its own visit to the lobby to know the mails.
    TestPlayer second(cloud, "both");
    EnterLobby(second);
    std::vector<Task<bool>> tasks;
    for (TestPlayer* device : {&first, &second}) {
        // The entries that go through Instance() do not name a device, so each task is started
        // inside the scope of the device it belongs to.
        const auto scope = device->Enter();
        tasks.push_back(Starts.at(operation.name)(*device));
    }
    for (int frame = 0; frame < 600 && !std::ranges::all_of(tasks, &Task<bool>::IsCompleted); ++frame) {
        first.StepVirtual();
        second.StepVirtual();
    }
    const int reported = static_cast<int>(std::ranges::count_if(tasks, &Task<bool>::Result));
    ASSERT_GE(reported, 1);

    // With a single report the end is the same as in the undisturbed run, whichever device it was.
    std::optional<Holdings> expected = after;
    if (operation.repeat == Repeat::PaysNothing) {
        EXPECT_EQ(reported, 1) << "the other device reports that it did not pay";
    } else if (reported == 2) {
        // When both took place, the expected end comes from running the operation twice on a third
        // player: two spends of 30 leave 90 of 150 gold.
        TestPlayer sequential(cloud, "sequential");
        Equip(sequential);
        for (int time = 0; time < 2; ++time)
            ASSERT_TRUE(operation.run(sequential));
        expected.emplace(sequential.Data());
    }
    EXPECT_EQ(Holdings(cloud, first.Path()), expected) << "on the server";
    // The devices save one after the other, so a device that still held old amounts would show up
    // here by overwriting the other's change.
    for (TestPlayer* device : {&first, &second}) {
        const auto scope = device->Enter();
        SaveEverything(*device);
    }
    EXPECT_EQ(Holdings(cloud, first.Path()), expected) << "after both devices saved";
    for (TestPlayer* device : {&first, &second})
        EXPECT_EQ(Holdings(device->Data()), expected) << "as each device shows it";
}

TEST(InterruptedPack, QuittingAtAnyMomentStoresThePriceAndThePackOrNeither) {
    TestCloud cloud;
    // Quits after 0, 1, 2 and 3 frames, so that the purchase is cut off at different stages.
    for (int frames = 0; frames < 4; ++frames) {
        const std::string device = Format("device{0}", frames);
        {
            TestPlayer player(cloud, device);
            player.Await(player.Data().AddGoldAsync(GachaSystem::PackPrice));
            // Deliberately not awaited: the player is destroyed while the purchase may still be
            // under way.
            PurchasePackAsync(player.Data());
            for (int frame = 0; frame < frames; ++frame)
                player.StepVirtual();
        }
        TestPlayer restarted(cloud, device);
        // The player had exactly the price, so no gold left means the pack was paid and all its
        // cards must be there. Any gold left means there must be no card.
        EXPECT_EQ(restarted.Data().Collection()->TotalCardCount(),
                  restarted.Profile().gold == 0 ? GachaSystem::CardsPerPack : 0)
            << frames;
    }
}

TEST(InterruptedMail, QuittingAtAnyMomentLeavesTheRewardPaidOrClaimable) {
    TestCloud cloud;
    for (const char* id : {"personal", "global"}) {
        for (int frames = 0; frames < 4; ++frames) {
            const std::string device = Format("{0}{1}", id, frames);
            {
                TestPlayer player(cloud, device);
                PostMails(cloud, player);
                EnterLobby(player);
                MailManager::Instance().ClaimRewardAsync(id);
                for (int frame = 0; frame < frames; ++frame)
                    player.StepVirtual();
            }
            TestPlayer restarted(cloud, device);
            EnterLobby(restarted);
            // The answer is ignored, because the first claim may or may not have gone through.
            // Either way the gold must end at 10, neither 0 nor 20.
            ClaimMail(restarted, id);
            EXPECT_EQ(restarted.Profile().gold, 10) << device;
        }
    }
}

TEST(InterruptedStarterGrant, QuittingAtAnyMomentNeverLeavesADeckWithoutItsGoldAndCards) {
    TestCloud cloud;
    TestPlayer undisturbed(cloud, "undisturbed");
    undisturbed.FinishOnboarding();
    for (int frames = 0; frames < 4; ++frames) {
        const std::string device = Format("device{0}", frames);
        {
            TestPlayer player(cloud, device);
            player.Data().GrantStarterContentAsync();
            for (int frame = 0; frame < frames; ++frame)
                player.StepVirtual();
        }
        TestPlayer restarted(cloud, device);
        // Without a deck the grant is taken as not done and is run now. With a deck it is not
        // repeated, so gold and cards must have been stored along with it.
        if (restarted.Data().Decks().empty()) restarted.FinishOnboarding();
        EXPECT_EQ(Holdings(restarted.Data()), Holdings(undisturbed.Data())) << frames;
        EXPECT_TRUE(restarted.Data().SelectedDeck()) << frames;
    }
}

TEST(InterruptedAchievement, ProgressThatWaitsForItsSaveSurvivesQuitting) {
    TestCloud cloud;
    {
        TestPlayer player(cloud);
        EnterLobby(player);
        // No frame is stepped after this, so the progress has to be stored while the player is
        // being destroyed.
        AchievementManager::Instance().OnCardCrafted();
    }
    EXPECT_FALSE(TestPlayer(cloud).Profile().achievementProgress.empty());
}

TEST(FailingStarterGrant, ARetryEndsWithOneDeckAndOneSetOfCards) {
    TestCloud cloud;
    TestPlayer undisturbed(cloud, "undisturbed");
    const int callsBefore = undisturbed.calls.CallCount();
    undisturbed.FinishOnboarding();

    // The undisturbed onboarding gives the number of calls, and each number gets a new player
    // whose call of that number fails.
    for (int failing = 1; failing <= undisturbed.calls.CallCount() - callsBefore; ++failing) {
        TestPlayer player(cloud, Format("device{0}", failing));
        player.calls.FailCall(failing);
        if (!player.Await(player.Data().GrantStarterContentAsync())) player.FinishOnboarding();
        EXPECT_EQ(Holdings(player.Data()), Holdings(undisturbed.Data())) << failing;
        // Counts the stored deck documents, since a second deck from the retry would not show in
        // the holdings.
        EXPECT_EQ(cloud.List(player.Path("/decks")).size(), 1u) << failing;
    }
}

} // namespace
} // namespace tessivar
