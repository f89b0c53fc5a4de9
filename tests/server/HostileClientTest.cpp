/*
 * Runs a table of attacks, each against a server process of its own, then has honest players go
 * through sign-in, documents and a match, and finally checks the server's peak memory. Battlefield
 * owns the server, the event loop and the connections. Connections are kept until the field ends,
 * so those of an attack still weigh on the server while the honest are served. One thread drives
 * them all, and a flood goes on only while some call runs the loop.
 */
#include "platform/cloud/protocol/Codec.h"
#include "platform/cloud/protocol/Route.h"
#include "platform/realtime/RelayFrame.h"
#include "platform/realtime/ShutdownReason.h"
#include "support/runtime/TemporaryFolder.h"
#include "support/server/RawClient.h"
#include "support/server/ServerProcess.h"

#include <csignal>
#include <gmock/gmock.h>
#include <list>

// Each attack comes from one address of the loopback and the honest players from another, against a real
// server; after each, the honest players must still be served, and soon.

namespace tessivar {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto HonestAddress = "127.0.0.1";
constexpr auto HostileAddress = "127.0.0.2";
// Covers the honest round as a whole, not one request.
constexpr auto HonestBound = 10s;
#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's shadow memory and quarantine make a process hold about three times as much.
constexpr double MaxServerMegabytes = 750;
#else
constexpr double MaxServerMegabytes = 250;
#endif

// Can be read without a session, so a connection can ask for it before anyone has signed in.
const DocumentPath& Sessionless() {
    static const auto path = Collection("config").Document("app_version");
    return path;
}

class Battlefield {
public:
    // The owner's account is made before the attack starts and from the honest address, so it uses
    // up none of the hostile address's allowance. If the server refuses it, std::get throws and
    // the test fails at once.
    explicit Battlefield(const std::vector<std::string>& options) : server(folder / "server.db", 0, options) {
        auto& owner = Connect(Route::ServiceTarget(), HonestAddress);
        ownerId = std::get<reply::Session>(owner.Ask({}, request::CreateAccount{OwnerEmail, OwnerPassword}))
                      .user.id;
    }

    // The reference stays valid while more clients connect, because a list does not move its
    // elements.
    RawClient& Connect(const std::string& target, const std::string& from = HostileAddress) {
        return clients.emplace_back(loop, server.url, target, from);
    }

    reply::Session Guest(const std::string& from = HostileAddress) {
        return Connect(Route::ServiceTarget(), from).SignIn();
    }

    // Lets the server and the clients get on with it.
    void Pump(Clock::duration time) {
        // The time is checked between two steps of the loop, so a step that waits can run past the
        // end.
        for (const auto end = Clock::now() + time; Clock::now() < end;)
            loop.RunOne();
    }

    // The relay admits a player whose own queue entry says matched and names the session. The
    // token goes with each request, so one connection can write the entry of another player whose
    // token it holds.
    static void Invite(RawClient& client, const reply::Session& player, const std::string& session) {
        const auto entry = Collection("matchmaking_queue").Document(player.user.id);
        client.Ask(player.token, WriteBatch().Set(entry, {{"status", "matched"},
                                                          {"sessionName", session},
                                                          {"createdAt", ServerTimestamp()}}));
    }

    static constexpr auto OwnerEmail = "owner@example.org";
    static constexpr auto OwnerPassword = "correct horse";

    // The order of the members matters, as they are destroyed from the last to the first: the
    // clients before the loop they were given, and the server before the folder that holds its
    // database.
    TemporaryFolder folder;
    ServerProcess server;
    EventLoop loop;
    std::list<RawClient> clients;
    std::string ownerId;
    std::string honestWaiting; // a player whose entry waits in the queue from before the attack
};

// What an honest player does, which must all work within the bound.
void ServeTheHonest(Battlefield& field) {
    const auto start = Clock::now();
    auto& player = field.Connect(Route::ServiceTarget(), HonestAddress);
    const auto guest = player.SignIn();
    const auto profile = Collection("users").Document(guest.user.id);
    EXPECT_TRUE(std::holds_alternative<reply::Done>(player.Ask(guest.token, WriteBatch().Set(profile, {}))));
    EXPECT_TRUE(
        std::holds_alternative<DocumentSnapshot>(player.Ask(guest.token, request::GetDocument{profile})));

    // Signs in with the account whose password one of the attacks guesses at: wrong guesses from
    // elsewhere must not lock its owner out.
    const auto owner =
        player.Ask({}, request::SignInWithEmail{Battlefield::OwnerEmail, Battlefield::OwnerPassword});
    // The message is evaluated only when the expectation fails. On a Session, this std::get would
    // throw.
    EXPECT_TRUE(std::holds_alternative<reply::Session>(owner)) << std::get<reply::Failure>(owner).message;

    const std::string session = "honest match";
    const auto opponent = field.Connect(Route::ServiceTarget(), HonestAddress).SignIn();
    // Both entries go through the player's connection, each with the token of the player it
    // belongs to.
    Battlefield::Invite(player, guest, session);
    Battlefield::Invite(player, opponent, session);
    for (const auto* seated : {&guest, &opponent}) {
        auto& link = field.Connect(Route::RelayTarget(session), HonestAddress);
        // The first message on a relay connection is the token. The answer has its kind in the
        // first byte, and a refusal has its reason in the last.
        link.Send(seated->token);
        const auto frame = link.Receive();
        EXPECT_EQ(static_cast<RelayFrame::Kind>(frame.front()), RelayFrame::Kind::Welcome)
            << "refused: " << ToString(static_cast<ShutdownReason>(frame.back()));
    }
    EXPECT_LT(Clock::now() - start, HonestBound);
}

struct Attack {
    const char* name;
    std::vector<std::string> options;
    std::function<void(Battlefield&)> attack;
    // Runs after the common honest round, for what only this attack could have spoiled. Does
    // nothing unless the entry gives one.
    std::function<void(Battlefield&)> alsoHonest = [](Battlefield&) {};
};

const Attack Attacks[] = {
    {"one guest asks for a seat in every session there is",
     {"--relay-players", "50"},
     [](Battlefield& field) {
         // The guest has no entry in the queue, so none of these sessions has invited it. Even
         // seats ask for game_0, game_2 and so on, and odd ones for a session with an empty name.
         const auto guest = field.Guest();
         for (int seat = 0; seat < 200; ++seat) {
             auto& link = field.Connect(Route::RelayTarget(seat % 2 ? "" : "game_" + std::to_string(seat)));
             link.Send(guest.token);
         }
         field.Pump(2s);
     }},
    {"unsigned sockets flood the password work",
     {},
     [](Battlefield& field) {
         // Each answer brings another request, so that the flood goes on while the honest are served.
         for (int socket = 0; socket < 40; ++socket) {
             auto& client = field.Connect(Route::ServiceTarget());
             // The counter is shared because the function is copied into the client while the
             // local one sends the first requests. Starting at socket * 1000 keeps the addresses
             // of different sockets apart: socket 2 begins with flood2001.
             const auto next = [&client, count = std::make_shared<int>(socket * 1000)](std::string_view) {
                 const auto email = "flood" + std::to_string(++*count) + "@example.org";
                 client.Send(EncodeRequest({1, {}, request::CreateAccount{email, "a password"}}));
             };
             client.OnEachMessage(next);
             // Sixteen requests per socket are started, and each answer sends one more, so up to
             // 40 * 16 = 640 are under way at a time.
             for (int account = 0; account < 16; ++account)
                 next({});
         }
         field.Pump(1s);
     }},
    {"a stranger guesses the owner's password",
     {},
     [](Battlefield& field) {
         auto& client = field.Connect(Route::ServiceTarget());
         // The guesses come one after another, each awaited. What counts is the honest round
         // afterwards, in which the owner signs in with the right password.
         for (int guess = 0; guess < 10; ++guess)
             client.Ask({},
                        request::SignInWithEmail{Battlefield::OwnerEmail, "guess " + std::to_string(guess)});
     }},
    {"one address makes guest after guest",
     {},
     [](Battlefield& field) {
         auto& client = field.Connect(Route::ServiceTarget());
         // Counts the successes, as true adds 1. A refused sign-in is an answer like the others,
         // so the loop goes on to the end.
         int made = 0;
         for (int guest = 0; guest < 200; ++guest)
             made += std::holds_alternative<reply::Session>(client.Ask({}, request::SignInAnonymously()));
         EXPECT_LE(made, 64);
     }},
    {"one guest fills its own documents",
     {"--megabytes-per-player", "4"},
     [](Battlefield& field) {
         auto& client = field.Connect(Route::ServiceTarget());
         const auto guest = client.SignIn();
         const auto pad = Collection("users").Document(guest.user.id).Collection("pad");
         // Tells whether the document was kept. The only failure accepted is that of the quota.
         // The message is evaluated only if the expectation fails, and then failure is not null.
         const auto write = [&](int document) {
             const auto answer =
                 client.Ask(guest.token, WriteBatch().Set(pad.Document(std::to_string(document)),
                                                          {{"text", std::string(125'000, 'x')}}));
             const auto* failure = std::get_if<reply::Failure>(&answer);
             EXPECT_TRUE(!failure || failure->code == CloudErrorCode::QuotaExceeded) << failure->message;
             return !failure;
         };
         int kept = 0;
         for (int document = 0; document < 60; ++document)
             kept += write(document);
         // 4 MiB are 4,194,304 bytes, and 4,194,304 / 125,000 is 33.5, so 33 of the 60 documents
         // fit and the rest are refused.
         EXPECT_EQ(kept, 4 * 1024 * 1024 / 125'000);
         // Ten of the 33 kept documents make room for ten new ones under other ids. After that the
         // space is full again, so one more must fail.
         for (int document = 0; document < 10; ++document)
             client.Ask(guest.token, WriteBatch().Delete(pad.Document(std::to_string(document))));
         for (int document = 100; document < 110; ++document)
             EXPECT_TRUE(write(document)) << "the space of a deleted document is free again";
         EXPECT_FALSE(write(200));
     }},
    {"connections ask for much and never read",
     {"--send-buffer-mb", "64"},
     [](Battlefield& field) {
         auto& writer = field.Connect(Route::ServiceTarget());
         const auto guest = writer.SignIn();
         const auto pad = Collection("users").Document(guest.user.id).Collection("pad");
         // 28 documents of 125,000 bytes make an answer of 3.5 MB. 60 connections with two queries
         // each ask for 420 MB, more than the 250 MB the server may use in an ordinary build, so
         // it cannot hold all answers for readers that do not read.
         for (int document = 0; document < 28; ++document)
             writer.Ask(guest.token, WriteBatch().Set(pad.Document(std::to_string(document)),
                                                      {{"text", std::string(125'000, 'x')}}));
         for (int connection = 0; connection < 60; ++connection) {
             auto& reader = field.Connect(Route::ServiceTarget());
             // Reading stops before the queries are sent, so that no answer is taken off the
             // connection.
             reader.StopReading();
             for (int query = 0; query < 2; ++query)
                 reader.Send(EncodeRequest({1, guest.token, Query(pad)}));
         }
         field.Pump(3s);
     }},
    {"one address fills the matchmaking queue",
     {"--guests-per-address", "40"},
     [](Battlefield& field) {
         auto& honest = field.Connect(Route::ServiceTarget(), HonestAddress);
         const auto waiting = honest.SignIn();
         // Kept for the second function, which looks for this entry after the attack.
         field.honestWaiting = waiting.user.id;
         honest.Ask(waiting.token, WriteBatch().Set(Collection("matchmaking_queue").Document(waiting.user.id),
                                                    {{"status", "waiting"},
                                                     {"rating", 1000},
                                                     {"speedMode", false},
                                                     {"createdAt", ServerTimestamp()}}));
         auto& client = field.Connect(Route::ServiceTarget());
         // One connection signs in 30 guests in turn, and each enters the queue with its own
         // token. Their ratings, 1000 to 1029, lie at or just above the honest player's 1000, but
         // in the other mode.
         for (int guest = 0; guest < 30; ++guest) {
             const auto player = client.SignIn();
             const auto entry = Collection("matchmaking_queue").Document(player.user.id);
             client.Ask(player.token, WriteBatch().Set(entry, {{"status", "waiting"},
                                                               {"rating", 1000 + guest},
                                                               {"speedMode", true},
                                                               {"createdAt", ServerTimestamp()}}));
         }
     },
     [](Battlefield& field) {
         // The filter on the mode keeps the 30 hostile entries from using up the limit of 20. The
         // bound of 999 is exclusive and lets the rating of 1000 through.
         auto& client = field.Connect(Route::ServiceTarget(), HonestAddress);
         const auto searcher = client.SignIn();
         const auto queue = Collection("matchmaking_queue");
         // As the game searches, for the nearest of its own mode.
         const auto found = client.Ask(searcher.token, Query(queue)
                                                           .WhereEqual("status", "waiting")
                                                           .WhereEqual("speedMode", false)
                                                           .WhereGreater("rating", 999)
                                                           .OrderBy("rating")
                                                           .Limit(20));
         const auto& entries = std::get<std::vector<DocumentSnapshot>>(found);
         EXPECT_TRUE(std::ranges::any_of(
             entries, [&](const auto& entry) { return entry.Id() == field.honestWaiting; }));
     }},
    {"one address opens connection after connection",
     {"--connections", "200", "--connections-per-address", "64"},
     [](Battlefield& field) {
         // 300 connections are more than both limits. With at most 64 for one address, 136 of the
         // 200 remain for others. Without that limit the attack could take all of them.
         for (int connection = 0; connection < 300; ++connection)
             field.Connect(Route::ServiceTarget())
                 .Send(EncodeRequest({1, {}, request::GetDocument{Sessionless()}}));
         field.Pump(2s);
     }},
};

TEST(HostileClients, LeaveHonestPlayersServed) {
    for (const auto& attack : Attacks) {
        SCOPED_TRACE(attack.name);
        // A new field for each attack, so that used-up allowances and the memory peak of one do
        // not count against the next.
        Battlefield field(attack.options);
        attack.attack(field);
        ServeTheHonest(field);
        attack.alsoHonest(field);
        // Measured last, so the peak includes the attack and both honest rounds.
        EXPECT_LT(field.server.PeakMegabytes(), MaxServerMegabytes);
    }
}

} // namespace
} // namespace tessivar
