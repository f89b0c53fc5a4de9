/*
 * Runs a real server process per test, opens raw connections that share one client address, and
 * checks which requests are served and which refused. The SharedAddress fixture owns the server
 * and the connections, and fixtures derived from it pass tighter options to the server's command
 * line. Replies are reduced to refusal texts or error codes, and the tests with tightened limits
 * also wait for a log line naming the address and the option. The last test manages its own
 * server, because it restarts it on the same database.
 */
#include "platform/cloud/protocol/Codec.h"
#include "platform/cloud/protocol/Route.h"
#include "support/runtime/TemporaryFolder.h"
#include "support/server/RawClient.h"
#include "support/server/ServerProcess.h"

#include <gmock/gmock.h>
#include <list>
#include <ranges>

// Many people behind one address (a household, a classroom, a LAN party) against a real server with its
// default limits: on an idle server, none of them is turned away.

namespace tessivar {
namespace {

// A loopback address, like the one DayBudget uses for its outsider, so one machine can play two
// households.
constexpr auto OneAddress = "127.0.0.3";

struct SharedAddress : testing::Test {
    explicit SharedAddress(const std::vector<std::string>& options = {})
        : server(folder / "server.db", 0, options) {}

    // The reference stays valid while more clients connect, until `clients` is cleared.
    RawClient& Connect() {
        return clients.emplace_back(loop, server.url, Route::ServiceTarget(), OneAddress);
    }

    // Sends one request on each of `count` new connections at once, and gives the replies.
    std::vector<ReplyBody> AllAtOnce(int count, const std::function<RequestBody(int)>& request) {
        std::vector<RawClient*> sent;
        for (int i = 0; i < count; ++i) {
            sent.push_back(&Connect());
            // Each request has its own connection, so they can all carry the id 1.
            sent.back()->Send(EncodeRequest({1, {}, request(i)}));
        }
        // Reading starts only after the last send, so the requests are pending together; asking in
        // turn would never put them side by side.
        std::vector<ReplyBody> replies;
        for (auto* client : sent)
            replies.push_back(DecodeReply(client->Receive()).value().body);
        return replies;
    }

    // Joins the messages rather than counting them, so a failed expectation prints the server's
    // reasons. Even a failure without a message adds a line break and so still shows.
    static std::string Refusals(const std::vector<ReplyBody>& replies) {
        std::string refusals;
        for (const auto& reply : replies)
            if (const auto* failure = std::get_if<reply::Failure>(&reply))
                refusals += failure->message + "\n";
        return refusals;
    }

    // Order matters: the server's database lies in `folder` and the clients use `loop`, so clients
    // are destroyed first and the folder last.
    TemporaryFolder folder;
    ServerProcess server;
    EventLoop loop;
    // A list, because AllAtOnce and the tests keep pointers to earlier clients, which a growing
    // vector would invalidate.
    std::list<RawClient> clients;
};

TEST_F(SharedAddress, AClassroomSignsInTogether) {
    constexpr int Pupils = 12;
    for (int pupil = 0; pupil < Pupils; ++pupil)
        ASSERT_TRUE(std::holds_alternative<reply::Session>(Connect().Ask(
            {}, request::CreateAccount{"pupil" + std::to_string(pupil) + "@example.org", "a password"})));
    // Drops the twelve connections that created the accounts, so the sign-ins arrive on new ones
    // only.
    clients.clear();

    const auto signIns = AllAtOnce(Pupils, [](int pupil) -> RequestBody {
        return request::SignInWithEmail{"pupil" + std::to_string(pupil) + "@example.org", "a password"};
    });
    EXPECT_EQ(Refusals(signIns), "");
}

TEST_F(SharedAddress, ThirtyNewPlayersEachGetAnAccount) {
    EXPECT_EQ(Refusals(AllAtOnce(30, [](int) -> RequestBody { return request::SignInAnonymously(); })), "");
}

TEST_F(SharedAddress, EightyReturningPlayersAreAllLetIn) {
    const auto token = Connect().SignIn().token;
    for (int player = 0; player < 80; ++player)
        Connect().Send(EncodeRequest({1, token, request::GetAccount()}));
    int served = 0;
    // Skips the first client: it fetched the token, has already read its reply, and would wait
    // here for one that never comes. It stays connected, so 81 connections are open.
    for (auto client = std::next(clients.begin()); client != clients.end(); ++client)
        served += std::holds_alternative<CloudUser>(DecodeReply(client->Receive()).value().body);
    EXPECT_EQ(served, 80);
}

struct TightLimits : SharedAddress {
    TightLimits() : SharedAddress({"--guests-per-address", "2"}) {}
};

TEST_F(TightLimits, SayInTheLogWhomTheyRefuse) {
    EXPECT_EQ(Refusals(AllAtOnce(2, [](int) -> RequestBody { return request::SignInAnonymously(); })), "");
    // The first two guests have used up the limit of 2. One refusal among these two is enough to
    // pass.
    EXPECT_NE(Refusals(AllAtOnce(2, [](int) -> RequestBody { return request::SignInAnonymously(); })), "");
    EXPECT_THAT(server.AwaitLine("refused " + std::string(OneAddress), 10),
                testing::HasSubstr("--guests-per-address 2"));
}

// What one player's write of 125 KB under their profile is answered.
ReplyBody WritePad(RawClient& client, const reply::Session& player, int document) {
    // Each `document` number names a separate document in the player's own pad, so writes with new
    // numbers add up.
    const auto pad = Collection("users").Document(player.user.id).Collection("pad");
    return client.Ask(player.token, WriteBatch().Set(pad.Document(std::to_string(document)),
                                                     {{"text", std::string(125'000, 'x')}}));
}

// Anything but a failure gives the value-initialised code, so a served request does not match the
// refusal a test names.
CloudErrorCode RefusalOf(const ReplyBody& reply) {
    const auto* failure = std::get_if<reply::Failure>(&reply);
    return failure ? failure->code : CloudErrorCode{};
}

struct DayBudget : SharedAddress {
    DayBudget() : SharedAddress({"--megabytes-per-address-per-day", "2"}) {}
};

// Each guest may keep 32 MB, but all the guests of an address together add only 2 MB in a day, of which
// each new account takes the 128 KB that its profile may hold.
TEST_F(DayBudget, HoldsAllThePlayersOfAnAddressTogether) {
    std::vector<std::pair<RawClient*, reply::Session>> guests;
    for (int guest = 0; guest < 4; ++guest) {
        auto& client = Connect();
        guests.emplace_back(&client, client.SignIn());
    }
    int kept = 0;
    // Tries 4 * 8 = 32 writes, 4,000,000 bytes in all, which is more than the address may add. A
    // single guest writes at most 1,000,000 bytes, far below their own allowance, so the refusals
    // come from the shared budget.
    for (const auto& [client, player] : guests)
        for (int document = 0; document < 8; ++document) {
            const auto reply = WritePad(*client, player, document);
            const bool isKept = std::holds_alternative<reply::Done>(reply);
            kept += isKept;
            EXPECT_TRUE(isKept || RefusalOf(reply) == CloudErrorCode::QuotaExceeded);
        }
    // 2,097,152 bytes less 524,288 for four profiles leaves 1,572,864, and dividing by 125,000
    // rounds down to 12 writes.
    EXPECT_EQ(kept, (2 * 1024 * 1024 - 4 * 128 * 1024) / 125'000);
    // After 12 writes 72,864 bytes remain, less than the 131,072 a new account takes, so the next
    // guest is refused as well.
    EXPECT_EQ(RefusalOf(Connect().Ask({}, request::SignInAnonymously())), CloudErrorCode::QuotaExceeded);
    EXPECT_THAT(server.AwaitLine("refused " + std::string(OneAddress), 10),
                testing::HasSubstr("--megabytes-per-address-per-day 2"));

    // Another address can still sign in and write, which shows that the budget belongs to the
    // address and not to the whole server.
    auto& elsewhere = clients.emplace_back(loop, server.url, Route::ServiceTarget(), "127.0.0.4");
    EXPECT_TRUE(std::holds_alternative<reply::Done>(WritePad(elsewhere, elsewhere.SignIn(), 0)));
}

// Under the floor of free space, nobody new comes in and nothing grows; what shrinks still may.
TEST(FreeSpaceFloor, StopsNewPlayersAndGrowthButNotDeletions) {
    const TemporaryFolder folder;
    EventLoop loop;
    // Optional, so that the server can be stopped and started again with other options while
    // `folder` keeps the database.
    std::optional<ServerProcess> server(std::in_place, folder / "server.db");
    // The client lasts for this statement only; the session it returns is used until the end of
    // the test.
    auto player = RawClient(loop, server->url, Route::ServiceTarget(), OneAddress).SignIn();
    {
        RawClient client(loop, server->url, Route::ServiceTarget(), OneAddress);
        ASSERT_TRUE(std::holds_alternative<reply::Done>(WritePad(client, player, 0)));
    }
    server.reset();
    // A billion megabytes is about a petabyte, more than the test machine's disk will have free,
    // so the floor is already crossed at the start. The same database file keeps the player, the
    // token and document 0 from before.
    server.emplace(folder / "server.db", 0, std::vector<std::string>{"--free-megabytes-floor", "1000000000"});

    RawClient client(loop, server->url, Route::ServiceTarget(), OneAddress);
    EXPECT_EQ(RefusalOf(client.Ask({}, request::SignInAnonymously())), CloudErrorCode::StorageFull);
    EXPECT_EQ(RefusalOf(client.Ask({}, request::CreateAccount{"new@example.org", "a password"})),
              CloudErrorCode::StorageFull);
    EXPECT_EQ(RefusalOf(WritePad(client, player, 1)), CloudErrorCode::StorageFull);
    const auto pad = Collection("users").Document(player.user.id).Collection("pad");
    // Deletes the document written before the restart, with the same token whose write was just
    // refused.
    EXPECT_TRUE(std::holds_alternative<reply::Done>(
        client.Ask(player.token, WriteBatch().Delete(pad.Document("0")))));
    EXPECT_THAT(server->AwaitLine("refused " + std::string(OneAddress), 10),
                testing::HasSubstr("--free-megabytes-floor"));
}

} // namespace
} // namespace tessivar
