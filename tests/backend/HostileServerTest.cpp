// The game against a server, or anyone on its path, that answers what the honest one never would.
#include "backend/account/AuthManager.h"
#include "platform/cloud/model/ValueJson.h"
#include "platform/runtime/Files.h"
#include "support/backend/TestPlayer.h"

#include <gmock/gmock.h>

namespace tessivar {
namespace {

// Leaves an onboarded account in the cloud and its session on disk; each test then starts the game
// anew from that state. The constructor's own player is destroyed when the body ends, so no older
// game runs beside the tested one.
struct HostileServer : testing::Test {
    // A player with something to lose, whose game is then closed.
    HostileServer() {
        TestPlayer player(cloud);
        player.FinishOnboarding();
        userId = player.Data().UserId();
        // Written to the cloud directly; the 200 dust later serves as the mark of this very
        // account.
        cloud.Merge("users/" + userId, {{"gold", 500}, {"dust", 200}});
        session = ReadFile(cloud.SessionFile()).value();
    }

    std::size_t Accounts() { return cloud.List("users").size(); }

    TestCloud cloud;
    std::string userId;
    std::string session;
};

TEST_F(HostileServer, AForgedNotSignedInKeepsTheSessionAndTheAccountComesBackWithTheHonestServer) {
    {
        TestPlayer player(cloud, "phone", TestPlayer::Begin::BeforeFirstFrame);
        // Set before the first frame, so that even the first request gets the forged answer.
        player.calls.SetForgingSignedOut(true);
        const auto scope = player.Enter();
        // The condition never holds, so the game runs for the whole limit.
        player.RunUntil([] { return false; }, 5);
        auto& auth = AuthManager::Instance();
        EXPECT_TRUE(auth.IsSignedIn());
        EXPECT_EQ(auth.UserId(), userId);
        EXPECT_FALSE(player.Data().IsLoaded());
        // What the lobby does when a load fails, over and over.
        for (int retry = 0; retry < 3; ++retry)
            EXPECT_FALSE(player.Await(player.Data().LoadUserDataAsync(auth.UserId())));
        EXPECT_EQ(auth.UserId(), userId);

        player.calls.SetForgingSignedOut(false);
        EXPECT_TRUE(player.Await(player.Data().LoadUserDataAsync(auth.UserId())));
    }
    // The forged answers may cause neither a rewritten session nor a second guest account, which
    // would make the count 2.
    EXPECT_EQ(ReadFile(cloud.SessionFile()), session);
    EXPECT_EQ(Accounts(), 1u);
    TestPlayer later(cloud);
    EXPECT_EQ(later.Data().UserId(), userId);
    EXPECT_EQ(later.Profile().dust, 200);
}

TEST_F(HostileServer, ASignOutKeepsTheGuestSessionAside) {
    {
        TestPlayer player(cloud);
        const auto scope = player.Enter();
        AuthManager::Instance().SignOut();
    }
    TestPlayer next(cloud);
    EXPECT_NE(next.Data().UserId(), userId);
    // The file holds a JSON array of sessions put aside. Both sides of the comparison go through
    // ToJson, so a difference in formatting does not matter.
    const auto kept = ValueFromJson(ReadFile(cloud.SessionFile() + ".replaced").value());
    ASSERT_TRUE(kept.As<ValueArray>());
    ASSERT_EQ(kept.As<ValueArray>()->size(), 1u);
    EXPECT_EQ(ToJson(kept.As<ValueArray>()->front()), ToJson(ValueFromJson(session)));
}

// One odd change to a stored account, run by HostileRecord as a test of its own.
struct BadRecord {
    // Also the suffix of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    std::string name;
    std::string path; // Under the player's profile.
    ValueMap fields;  // Merged into what is stored.
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of raw bytes.
void PrintTo(const BadRecord& record, std::ostream* out) {
    *out << record.name;
}

ValueMap Cards(std::initializer_list<int> ids) {
    ValueArray cards(ids.begin(), ids.end());
    return {{"cards", cards}};
}

const BadRecord BadRecords[] = {
    {"NegativeGold", "", {{"gold", -1000}}},
    {"NegativeDust", "", {{"dust", -77}}},
    {"NegativeGems", "", {{"gems", -5}}},
    {"NegativeRating", "", {{"rating", -500}}},
    {"NegativeGames", "", {{"totalGames", -3}}},
    {"NegativeFreePacks", "", {{"freePacks", -2}}},
    {"NegativePity", "", {{"gachaPity", ValueMap{{"epicPity", -1}}}}},
    {"FourCampaignStars", "", {{"campaignStars", ValueMap{{"1-1", 4}}}}},
    {"NegativeCopies", "/data/collection", {{"cards", ValueMap{{"101", -3}}}}},
    {"CardIdThatIsNoNumber", "/data/collection", {{"cards", ValueMap{{"x'); --", 1}}}}},
    {"ThreeCopiesInADeck", "/decks/forged", Cards({101, 101, 101})},
    {"FiveHundredCardDeck", "/decks/forged", Cards(std::initializer_list<int>{})},
};

struct HostileRecord : HostileServer, testing::WithParamInterface<BadRecord> {};

TEST_P(HostileRecord, IsRefusedAsNotLoadedAndNeverWrittenBack) {
    auto fields = GetParam().fields;
    // The table has an empty list for this one; the 500 copies are filled in here, on a copy of
    // the parameter.
    if (GetParam().name == "FiveHundredCardDeck") fields["cards"] = ValueArray(500, Value(101));
    const std::string path = "users/" + userId + GetParam().path;
    cloud.Merge(path, fields);
    // Taken after the merge, so an equal revision later means that the game itself wrote nothing.
    const auto before = cloud.Get(path);

    TestPlayer player(cloud, "phone", TestPlayer::Begin::BeforeFirstFrame);
    const auto scope = player.Enter();
    player.RunUntil([] { return false; }, 5);
    EXPECT_FALSE(player.Data().IsLoaded());
    EXPECT_EQ(player.Data().Profile(), nullptr);
    EXPECT_EQ(cloud.Get(path).revision, before.revision);
    // For a deck or the collection this is another document than the one at path, and saved gold
    // would land here.
    const auto profileBefore = cloud.Get("users/" + userId);
    EXPECT_FALSE(player.Await(player.Data().SaveProfileAsync()));
    EXPECT_FALSE(player.Await(player.Data().AddGoldAsync(10)));
    EXPECT_EQ(cloud.Get(path).revision, before.revision);
    EXPECT_EQ(cloud.Get("users/" + userId).revision, profileBefore.revision);
    EXPECT_EQ(AuthManager::Instance().UserId(), userId);
}

INSTANTIATE_TEST_SUITE_P(Each, HostileRecord, testing::ValuesIn(BadRecords),
                         [](const auto& info) { return info.param.name; });

// A record that turns odd after the load is caught before a save would carry it back.
TEST_F(HostileServer, ARecordThatTurnsOddAfterTheLoadIsNotCaughtUpWith) {
    TestPlayer player(cloud);
    const auto scope = player.Enter();
    cloud.Merge("users/" + userId, {{"rating", -500}});
    const auto before = cloud.Get("users/" + userId);
    // The copy in memory is still valid, so the refusal has to come from what is stored now.
    EXPECT_FALSE(player.Await(player.Data().AddGoldAsync(10)));
    EXPECT_EQ(cloud.Get("users/" + userId).revision, before.revision);
}

} // namespace
} // namespace tessivar
