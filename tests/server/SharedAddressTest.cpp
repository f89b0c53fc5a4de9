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

constexpr auto OneAddress = "127.0.0.3";

struct SharedAddress : testing::Test {
    explicit SharedAddress(const std::vector<std::string>& options = {})
        : server(folder / "server.db", 0, options) {}

    RawClient& Connect() { return clients.emplace_back(loop, server.url, Route::ServiceTarget(), OneAddress); }

    // Sends one request on each of `count` new connections at once, and gives the replies.
    std::vector<ReplyBody> AllAtOnce(int count, const std::function<RequestBody(int)>& request) {
        std::vector<RawClient*> sent;
        for (int i = 0; i < count; ++i) {
            sent.push_back(&Connect());
            sent.back()->Send(EncodeRequest({1, {}, request(i)}));
        }
        std::vector<ReplyBody> replies;
        for (auto* client : sent)
            replies.push_back(DecodeReply(client->Receive()).value().body);
        return replies;
    }

    static std::string Refusals(const std::vector<ReplyBody>& replies) {
        std::string refusals;
        for (const auto& reply : replies)
            if (const auto* failure = std::get_if<reply::Failure>(&reply)) refusals += failure->message + "\n";
        return refusals;
    }

    TemporaryFolder folder;
    ServerProcess server;
    EventLoop loop;
    std::list<RawClient> clients;
};

TEST_F(SharedAddress, AClassroomSignsInTogether) {
    constexpr int Pupils = 12;
    for (int pupil = 0; pupil < Pupils; ++pupil)
        ASSERT_TRUE(std::holds_alternative<reply::Session>(Connect().Ask(
            {}, request::CreateAccount{"pupil" + std::to_string(pupil) + "@example.org", "a password"})));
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
    for (auto& client : clients | std::views::drop(1))
        served += std::holds_alternative<CloudUser>(DecodeReply(client.Receive()).value().body);
    EXPECT_EQ(served, 80);
}

struct TightLimits : SharedAddress {
    TightLimits() : SharedAddress({"--guests-per-address", "2"}) {}
};

TEST_F(TightLimits, SayInTheLogWhomTheyRefuse) {
    EXPECT_EQ(Refusals(AllAtOnce(2, [](int) -> RequestBody { return request::SignInAnonymously(); })), "");
    EXPECT_NE(Refusals(AllAtOnce(2, [](int) -> RequestBody { return request::SignInAnonymously(); })), "");
    EXPECT_THAT(server.AwaitLine("refused " + std::string(OneAddress), 10),
                testing::HasSubstr("--guests-per-address 2"));
}

} // namespace
} // namespace tessivar
