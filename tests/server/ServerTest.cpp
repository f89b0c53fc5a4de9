/*
 * Starts the server program as a separate process and checks from outside how it treats sessions,
 * clients that break the rules, signals, operator commands, damaged databases and outages. Most
 * tests use RunningServer, which serves a SQLite file and has ann signed in, and they add guests,
 * raw connections or commands on the same database. Nothing in the test process moves unless a
 * loop is run, so waiting goes through calls that run one until a condition holds. Restart uses
 * the same file and port, so that devices made before can find the server again.
 */
#include "platform/cloud/model/ValueJson.h"
#include "platform/cloud/protocol/Codec.h"
#include "platform/cloud/protocol/Route.h"
#include "platform/cloud/store/SqliteStore.h"
#include "platform/realtime/RelayFrame.h"
#include "platform/realtime/SessionLink.h"
#include "platform/realtime/SessionRunner.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Task.h"
#include "support/server/PostgresCluster.h"
#include "support/server/RawClient.h"
#include "support/server/ServerFuzzer.h"
#include "support/server/ServerProcess.h"
#include "support/server/TestDevice.h"

#include <cmath>
#include <csignal>
#include <filesystem>
#include <gmock/gmock.h>
#include <list>
#include <thread>

namespace tessivar {
namespace {

using namespace std::chrono_literals;
using enum CloudErrorCode;
using Kind = RelayFrame::Kind;
using testing::HasSubstr;

class RunningServer : public testing::Test {
protected:
    RunningServer() { ann.Await(ann.Auth().SignInAnonymously()); }

    // The old process object is destroyed before the new one starts. The port is that of the first
    // start, so url stays right.
    void Restart() { server.emplace(database, url.address.port); }

    // What matchmaking leaves behind for a player who has been paired into the session.
    static void Invite(TestDevice& device, const std::string& session) {
        device.Await(device.Documents().Set(
            Collection("matchmaking_queue").Document(device.Id()),
            {{"status", "matched"}, {"sessionName", session}, {"createdAt", ServerTimestamp()}}));
    }

    // A second player, signed in and invited.
    TestDevice& Guest(const std::string& session) {
        // The list keeps this reference valid when further guests are made.
        auto& device = guests.emplace_back(std::string(), url.ToString());
        device.Await(device.Auth().SignInAnonymously());
        Invite(device, session);
        return device;
    }

    std::unique_ptr<SessionLink> Link(TestDevice& device, const std::string& session) {
        const auto scope = device.Enter();
        return device.services.Find<SessionLinkFactory>()->Open(session);
    }

    // The kind and the body of the link's next frame.
    std::pair<Kind, std::string> Next(SessionLink& link) {
        std::optional<std::vector<std::uint8_t>> bytes;
        // Receive is tried before Failure, so a frame that arrived before the link failed is still
        // returned. The failure counts only when no frame is left.
        ann.WaitFor([&] { return (bytes = link.Receive()) || link.Failure(); }, "a frame on the link");
        if (!bytes)
            throw std::runtime_error(Format("The link failed ({0}) where a frame was due", *link.Failure()));
        const auto frame = RelayFrame::Parse(*bytes);
        if (!frame) throw std::runtime_error("The link brought a frame that does not parse");
        return {frame->kind, {frame->body.begin(), frame->body.end()}};
    }

    ShutdownReason FailureOf(SessionLink& link) {
        ann.WaitFor([&] { return link.Failure().has_value(); }, "the link to fail");
        return *link.Failure();
    }

    std::pair<int, std::string> Operate(std::vector<std::string> words) { return OperateOn(database, words); }

    static std::pair<int, std::string> OperateOn(const std::string& at, std::vector<std::string> words) {
        words.insert(words.begin(), ServerProgram());
        words.insert(words.end(), {"--database", at});
        ChildProcess command(words);
        const int status = command.Wait();
        return {status, command.output};
    }

    // Each member is initialized from those above it, so the order must stay. The URL is a copy
    // and outlives the first server when Restart replaces it. At the end the devices go before the
    // server does.
    TemporaryFolder folder;
    std::string database = folder / "server.db";
    std::optional<ServerProcess> server{database};
    const ServerUrl url = server->url;
    EventLoop loop;
    TestDevice ann{folder / "ann", url.ToString()};
    std::list<TestDevice> guests;
};

// The body of a refusal is one byte, the reason.
std::pair<Kind, std::string> Refusal(ShutdownReason reason) {
    return {Kind::Refusal, {static_cast<char>(reason)}};
}

TEST_F(RunningServer, TheRelaySeatsTwoSignedInPlayersAndCarriesTheirLastWords) {
    // The space, the slash and the Korean syllable need escaping in a target, and the name must
    // come back whole in the welcome.
    const std::string session = "game 1/별";
    TestDevice stranger({}, url.ToString());
    // The three refusals go step by step: without a session, with a session but no invitation, and
    // with an invitation to another game.
    EXPECT_EQ(Next(*Link(stranger, session)), Refusal(ShutdownReason::NotSignedIn));
    stranger.Await(stranger.Auth().SignInAnonymously());
    EXPECT_EQ(Next(*Link(stranger, session)), Refusal(ShutdownReason::NotInvited));
    Invite(stranger, "another game");
    EXPECT_EQ(Next(*Link(stranger, session)), Refusal(ShutdownReason::NotInvited));

    Invite(ann, session);
    const auto first = Link(ann, session);
    EXPECT_THAT(Next(*first), testing::Pair(Kind::Welcome, testing::EndsWith(session)));
    // A second link of the same player is refused while the first keeps its seat.
    EXPECT_EQ(Next(*Link(ann, session)), Refusal(ShutdownReason::AlreadySeated));
    auto second = Link(Guest(session), session);
    EXPECT_EQ(Next(*second).first, Kind::Welcome);
    EXPECT_EQ(Next(*first).first, Kind::PlayerJoined);
    // The session has two seats, so even an invited third player is turned away.
    EXPECT_EQ(Next(*Link(Guest(session), session)), Refusal(ShutdownReason::SessionFull));

    // Includes the largest frame allowed, between two small ones, so that a frame lost or out of
    // order would show.
    const std::size_t sizes[] = {1, MaxLinkFrameSize, 200};
    for (const auto size : sizes)
        second->Send(std::vector<std::uint8_t>(size, 'x'));
    // The link is dropped right after sending. What was sent must still reach the other player, in
    // order and before the news that the sender has left.
    second.reset();
    for (const auto size : sizes)
        EXPECT_EQ(Next(*first), std::pair(Kind::Data, std::string(size, 'x')));
    EXPECT_EQ(Next(*first).first, Kind::PlayerLeft);

    server->Signal(SIGTERM);
    // A link that was open reports a lost connection, while one opened after the server has gone
    // reports that there is no server.
    EXPECT_EQ(FailureOf(*first), ShutdownReason::ConnectionLost);
    EXPECT_EQ(server->Wait(), 0);
    EXPECT_EQ(FailureOf(*Link(ann, session)), ShutdownReason::NoServer);
}

TEST_F(RunningServer, TwoRunnersMeetInOneSession) {
    Invite(ann, "game");
    SessionRunner host;
    host.StartShared("game");
    // The host is waited for before the guest starts, so it is settled which of them is the
    // master.
    ASSERT_TRUE(ann.RunUntil([&] { return host.IsMasterClient(); }));

    auto& bob = Guest("game");
    SessionRunner guest;
    guest.StartShared("game");
    ASSERT_TRUE(bob.RunUntil([&] { return guest.IsRunning(); }));
    EXPECT_EQ(guest.Master(), host.LocalPlayer());
    EXPECT_TRUE(ann.Eventually([&] { return host.IsOtherPeer(guest.LocalPlayer()); }));
    guest.Shutdown();
    // Only the host itself is left once the guest's departure has reached it.
    EXPECT_TRUE(ann.Eventually([&] { return host.ActivePlayers().size() == 1; }));
}

TEST_F(RunningServer, WhoeverBreaksTheProtocolIsDisconnectedAlone) {
    // In turn: no valid request, an empty message, a request whose token alone is as long as a
    // whole request may be, a relay connection without a valid token, a target with a broken
    // percent escape, and a path that leads nowhere.
    const std::pair<std::string, std::string> cases[] = {
        {Route::ServiceTarget(), "nonsense"},
        {Route::ServiceTarget(), ""},
        {Route::ServiceTarget(), EncodeRequest({1, std::string(MaxRequestBytes, 'x'), {}})},
        {Route::RelayTarget("game"), "no token"},
        {"/v1/relay/%zz", ann.Auth().Token()},
        {"/", ""}};
    Invite(ann, "game");
    const auto bystander = Link(ann, "game");
    EXPECT_EQ(Next(*bystander).first, Kind::Welcome);
    for (const auto& [target, message] : cases) {
        RawClient client(loop, url, target);
        client.Send(message);
        // The connection must have opened and then ended. One that could not be made at all would
        // prove nothing about the protocol.
        EXPECT_NE(client.AwaitEnd().cause, SocketEnd::Cause::NeverOpened) << target;
    }
    EXPECT_EQ(ann.ErrorOf(ann.Documents().Get(ann.Profile())), std::nullopt);
    // The link has neither failed nor received a frame, so the bystander was not even told of the
    // others.
    EXPECT_FALSE(bystander->Receive() || bystander->Failure());
}

TEST_F(RunningServer, AClientOfAnotherVersionIsToldSo) {
    // The client puts its own version after this path, so the server sees a target that it does
    // not serve. Calls and links each have an error of their own for this.
    TestDevice newer({}, url.ToString() + "/v99");
    EXPECT_EQ(newer.ErrorOf(newer.Auth().SignInAnonymously()), Unsupported);
    EXPECT_EQ(FailureOf(*Link(newer, "game")), ShutdownReason::IncompatibleVersion);
}

TEST_F(RunningServer, APeerThatDoesNotReadIsDroppedBeforeItsQueueGrowsWithoutEnd) {
    Invite(ann, "game");
    RawClient deaf(loop, url, Route::RelayTarget("game")), loud(loop, url, Route::RelayTarget("game"));
    deaf.Send(ann.Auth().Token());
    loud.Send(Guest("game").Auth().Token());
    // Each takes its first frame before the flood, so that both are seated when it starts.
    for (auto* client : {&deaf, &loud})
        client->Receive();
    bool hasLeft = false;
    loud.OnEachMessage(
        [&](std::string_view frame) { hasLeft |= static_cast<Kind>(frame[0]) == Kind::PlayerLeft; });
    // From here on, what the server passes on to deaf stays unread, so the 200 frames of the
    // largest size pile up until the server gives up on it. Loud then hears that the player has
    // left.
    deaf.StopReading();
    for (int frame = 0; frame < 200; ++frame)
        loud.Send(std::string(MaxLinkFrameSize, 'x'));

    // It keeps talking, so that it is not dropped for its silence.
    for (const auto end = std::chrono::steady_clock::now() + 30s;
         !hasLeft && std::chrono::steady_clock::now() < end; loop.RunOne())
        deaf.Send("still here");
    EXPECT_TRUE(hasLeft);
}

TEST_F(RunningServer, ATokenIsKeptForItsOwnBackend) {
    // The three devices share ann's folder and differ only in the backend: none, another host, and
    // the same server with a slash at the end. Only the last may find ann's session.
    EXPECT_EQ(TestDevice(folder / "ann", "").Auth().CurrentUser(), nullptr);
    EXPECT_EQ(TestDevice(folder / "ann", "ws://elsewhere.invalid").Auth().CurrentUser(), nullptr);
    EXPECT_NE(TestDevice(folder / "ann", url.ToString() + "/").Auth().CurrentUser(), nullptr);
}

TEST_F(RunningServer, NoAcknowledgedWriteIsLostToAKillAndTheClientFindsItsWayBack) {
    const auto items = ann.Profile().Collection("items");
    Value gold;
    const auto listener = ann.Documents().Listen(
        ann.Profile(), [&](const DocumentSnapshot& profile) { gold = profile["gold"]; });
    std::vector<Task<void>> writes;
    for (int i = 0; i < 5000; ++i) {
        writes.push_back(ann.Documents().Set(items.Document(std::to_string(i)), {}));
        // Running the loop between the writes lets answers come in while later writes are still
        // being issued.
        ann.Step(0);
    }
    // Waits for the 101st write, so that there are acknowledged writes to check, while many of the
    // 5000 are probably still under way when the kill comes.
    for (const auto end = std::chrono::steady_clock::now() + 30s; !writes[100].IsCompleted(); ann.Step(0))
        ASSERT_LT(std::chrono::steady_clock::now(), end) << "the server acknowledged no 101st write in 30 s";
    // SIGKILL cannot be handled, so the server gets no chance to save anything on its way out.
    server->Signal(SIGKILL);
    server->Wait();

    std::vector<std::string> acknowledged;
    // Writes that were cut off end with an error. They may or may not have been stored, so nothing
    // is claimed about them: the test only asks that each acknowledged one is there.
    for (std::size_t i = 0; i < writes.size(); ++i)
        if (!ann.ErrorOf(writes[i])) acknowledged.push_back(std::to_string(i));
    EXPECT_GT(acknowledged.size(), 100u);
    EXPECT_EQ(ann.ErrorOf(ann.Documents().Get(ann.Profile())), NetworkFailed);

    Restart();
    std::set<std::string> stored;
    for (const auto& item : ann.Await(ann.Documents().List(items)))
        stored.insert(item.Id());
    for (const auto& id : acknowledged)
        EXPECT_TRUE(stored.contains(id)) << id;
    // The listener was started before the kill and nothing in the test renews it, so it hears of
    // the 7 only if the device has connected and subscribed again by itself.
    Operate({"merge", ann.Profile().ToString(), R"({"gold": 7})"});
    EXPECT_TRUE(ann.Eventually([&] { return gold == 7; }));
}

TEST_F(RunningServer, AnOperatorEditsDocumentsWhileItRuns) {
    // Success means exit status 0 and no output.
    const std::pair done(0, std::string());
    EXPECT_EQ(Operate({"set", "globalMail/gift", R"({"gold": 5, "sent": {"$timestamp": "now"}})"}), done);
    EXPECT_EQ(Operate({"merge", "globalMail/gift", R"({"rate": 2.0})"}), done);
    const auto gift = ann.Await(ann.Documents().Get(ParseDocumentPath("globalMail/gift")));
    EXPECT_TRUE(gift["gold"] == 5 && gift["rate"] == 2.0 && gift["sent"].As<Timestamp>());
    // What get prints can be read back into the same fields, including the timestamp and the
    // double.
    EXPECT_EQ(ValueFromJson(Operate({"get", "globalMail/gift"}).second), Value(gift.fields));

    // In turn: broken JSON, JSON that is not an object, a collection where a document is needed, a
    // document where a collection is needed, a document that does not exist, and an address that
    // the running server already holds.
    const std::vector<std::string> mistakes[] = {
        {"set", "globalMail/gift", "{"}, {"set", "globalMail/gift", "[]"},
        {"delete", "globalMail"},        {"list", "globalMail/gift"},
        {"get", "globalMail/none"},      {"serve", "--listen", url.address.ToString()}};
    for (const auto& words : mistakes)
        EXPECT_THAT(Operate(words), testing::Pair(1, HasSubstr("tessivar-server: "))) << words.back();

    // SQLite by default creates a file that is missing. A mistyped name must give an error instead
    // and leave no new database behind.
    const std::string typo = folder / "sever.db";
    const std::vector<std::string> readings[] = {
        {"list", "globalMail"}, {"get", "globalMail/gift"}, {"delete", "globalMail/gift"}};
    for (const auto& words : readings)
        EXPECT_THAT(OperateOn(typo, words), testing::Pair(1, HasSubstr("there is no database"))) << words[0];
    EXPECT_FALSE(std::filesystem::exists(typo));

    EXPECT_EQ(Operate({"list", "globalMail"}).second, "gift\n");
    EXPECT_EQ(Operate({"delete", "globalMail/gift"}), done);
    EXPECT_EQ(Operate({"list", "globalMail"}), done);
}

// A database that has lost what it held is refused, rather than served as if it were new.
TEST_F(RunningServer, AnEmptiedOrDamagedDatabaseIsRefusedAndCheckedOnDemand) {
    const auto pad = ann.Profile().Collection("pad");
    // 300 texts of 1000 characters make the file well over 96 KiB, so that the damage done below
    // falls inside it.
    for (int i = 0; i < 300; ++i)
        ann.Documents().Set(pad.Document(std::to_string(i)), {{"text", std::string(1000, 'x')}});
    ann.Await(ann.Documents().Set(ann.Profile(), {{"gold", 1}}));
    // The server is stopped before the file is read and replaced, so nothing else writes to it
    // meanwhile.
    server->Signal(SIGTERM);
    ASSERT_EQ(server->Wait(), 0);
    const auto serve = std::vector<std::string>{"serve", "--listen", "127.0.0.1:0"};
    EXPECT_THAT(Operate({"check"}), testing::Pair(0, HasSubstr("sound")));

    const auto sound = ReadFile(database).value();
    std::string damaged = sound;
    constexpr std::size_t KiB = 1024;
    // Overwrites the bytes from 64 to 96 KiB. The size and the file header stay as they were, so
    // the damage shows only when the contents are examined.
    damaged.replace(64 * KiB, 32 * KiB, std::string(32 * KiB, '\x5a'));
    ReplaceFile(database, damaged);
    EXPECT_THAT(Operate(serve), testing::Pair(1, HasSubstr("is damaged")));
    EXPECT_THAT(Operate({"check"}), testing::Pair(1, HasSubstr("restore it from a backup")));

    // SQLite takes an empty file for a new database, so the program has to refuse it by itself.
    // The size is checked afterwards because even the refused commands must not have started a new
    // database in it.
    ReplaceFile(database, "");
    EXPECT_THAT(Operate(serve), testing::Pair(1, HasSubstr("is empty")));
    EXPECT_THAT(Operate({"merge", "config/x", "{}"}), testing::Pair(1, HasSubstr("is empty")));
    EXPECT_EQ(std::filesystem::file_size(database), 0u);

    // With the sound bytes back, the server starts again, and ann still reads her document with
    // the session she had.
    ReplaceFile(database, sound);
    Restart();
    EXPECT_EQ(ann.Await(ann.Documents().Get(ann.Profile()))["gold"], 1);
}

// One damaged document is told to the operator once, and does not stop everyone's queries.
TEST_F(RunningServer, ADamagedDocumentIsSkippedByQueriesAndReportedOnce) {
    Operate({"set", "globalMail/good", R"({"gold": 5})"});
    {
        // Writes straight into the store, past the checks that clients and commands go through.
        // The first body is no valid encoding, the second is a valid one of NaN, which a client
        // may not write. The block closes the store before the commands run.
        auto store = OpenSqliteStore(database);
        store->Begin(Store::Access::Write);
        store->Write("globalMail", {"broken", 1, "\xff\xff\xff"});
        store->Write("config", {"odd", 1, EncodeFields({{"rate", std::nan("")}})});
        store->Commit();
    }
    // JSON has no NaN, so get still succeeds but says that what it shows is altered.
    EXPECT_THAT(Operate({"get", "config/odd"}), testing::Pair(0, HasSubstr("JSON shows altered")));
    // Three rounds, so that a report for each query would show up in the log as a repetition.
    for (int round = 0; round < 3; ++round) {
        const auto mail = ann.Await(ann.Documents().List(Collection("globalMail")));
        ASSERT_EQ(mail.size(), 1u);
        EXPECT_EQ(mail.front().Id(), "good");
    }
    // Skipping is for queries. A request for the damaged document itself must fail rather than
    // claim that it does not exist.
    EXPECT_EQ(ann.ErrorOf(ann.Documents().Get(ParseDocumentPath("globalMail/broken"))), Internal);
    EXPECT_THAT(Operate({"check"}), testing::Pair(1, HasSubstr("globalMail/broken")));
    server->Signal(SIGTERM);
    server->Wait();
    const auto& log = server->output;
    EXPECT_NE(log.find("globalMail/broken is damaged"), std::string::npos) << log;
    // The second search starts one character after the first hit, so npos means that the document
    // is named just once.
    EXPECT_EQ(log.find("globalMail/broken", log.find("globalMail/broken") + 1), std::string::npos) << log;
}

// A server on a database file of its own, and one player signed in to it.
struct ServedFile {
    ReplyBody SetGold(int gold) {
        return client.Ask(session.token, WriteBatch().Set(profile, {{"gold", gold}}));
    }

    // Each member from here on uses those above it: the folder, the file in it, the server on it,
    // the client, its session and the profile of that player. Reordering them would use members
    // before they exist.
    const TemporaryFolder folder;
    const std::string file = folder / "server.db";
    ServerProcess server{file};
    EventLoop loop;
    RawClient client{loop, server.url, Route::ServiceTarget()};
    const reply::Session session = client.SignIn();
    const DocumentPath profile = Collection("users").Document(session.user.id);
};

// A database that is removed, replaced, emptied or overwritten under a running server is noticed before the
// next write is answered, and from then on no write is acknowledged that a restart could not find.
TEST(DamagedWhileServing, IsReportedAndNoWriteIsAcknowledgedAfterIt) {
    // On Linux a removed or replaced file lives on for a process that has it open, so writes could
    // seem to succeed and be gone after a restart. The replacement has the same contents, so only
    // its identity tells it apart.
    const std::vector<std::pair<std::string, std::function<void(const std::string&)>>> damages{
        {"removed", [](const std::string& file) { std::filesystem::remove(file); }},
        {"replaced",
         [](const std::string& file) {
             std::filesystem::copy_file(file, file + ".copy");
             std::filesystem::rename(file + ".copy", file);
         }},
        {"emptied", [](const std::string& file) { std::filesystem::resize_file(file, 0); }},
        {"overwritten",
         [](const std::string& file) {
             auto bytes = ReadFile(file).value();
             // These bytes hold the SQLite file header.
             bytes.replace(0, 4096, std::string(4096, '\x5a'));
             ReplaceFile(file, bytes);
         }},
    };
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        ServedFile served;
        ASSERT_TRUE(std::holds_alternative<reply::Done>(served.SetGold(1)));

        damage(served.file);
        // 38 attempts with 50 ms between them cover about two seconds, so a server that refused
        // once and then recovered by itself would be caught.
        for (int gold = 2; gold < 40; ++gold) {
            const auto reply = served.SetGold(gold);
            ASSERT_TRUE(std::holds_alternative<reply::Failure>(reply)) << gold;
            EXPECT_THAT(std::get<reply::Failure>(reply).message, HasSubstr("takes no changes"));
            std::this_thread::sleep_for(50ms);
        }
        EXPECT_THAT(served.server.AwaitLine("the database failed", 5), HasSubstr("restore it"));
    }
}

// An operator's command may change the database while the server serves it: each keeps to its own locks, so
// neither takes the other's changes for damage, and the file stays whole.
TEST(DamagedWhileServing, NotByAnOperatorsChange) {
    ServedFile served;
    const auto& profile = served.profile;
    // In each round the server writes, a command writes and the server reads, and the next round
    // writes again, so each side meets the other's changes several times.
    for (int round = 1; round <= 4; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(std::holds_alternative<reply::Done>(served.SetGold(round)));
        std::this_thread::sleep_for(1100ms);
        ChildProcess command({ServerProgram(), "set", profile.ToString() + "/mail/m" + std::to_string(round),
                              R"({"title": "Gift"})", "--database", served.file});
        ASSERT_EQ(command.Wait(), 0) << command.output;
        const auto mail = served.client.Ask(served.session.token, Query(profile.Collection("mail")));
        ASSERT_FALSE(std::holds_alternative<reply::Failure>(mail)) << std::get<reply::Failure>(mail).message;
    }
    // Runs while the server still has the file open.
    ChildProcess check({ServerProgram(), "check", "--database", served.file});
    EXPECT_EQ(check.Wait(), 0) << check.output;
}

// What the server has read when it is told to stop, it answers; what it has not read, it has not done.
TEST_F(RunningServer, SigtermAnswersTheRequestsInHand) {
    constexpr int Clients = 10, Writes = 15; // with the sign-up, as many as a connection has under way
    // Keeps the ids apart: sign-ups get 1001 to 1010, writes 0 to 149.
    constexpr std::uint32_t SignUps = 1000;
    std::list<RawClient> clients;
    std::map<std::uint32_t, std::string> answers;
    const auto items = ann.Profile().Collection("items");
    // Each connection gets one answer first, so it is open and working before the burst.
    for (int client = 0; client < Clients; ++client)
        clients.emplace_back(loop, url, Route::ServiceTarget())
            .Ask(ann.Auth().Token(), request::GetAccount());
    std::uint32_t id = 0;
    for (auto& client : clients) {
        // Password work is slow, so most of it is still to do when the signal comes.
        const auto email = "player" + std::to_string(id++) + "@example.org";
        // The counter has already moved on here: player0 goes with request 1001.
        client.Send(EncodeRequest({SignUps + id, {}, request::CreateAccount{email, "a password"}}));
        answers[SignUps + id] = "unanswered";
    }
    // The writes count from 0 again. Each id is also the id of the document it creates, which
    // links an answer to its effect.
    id = 0;
    for (auto& client : clients)
        for (int write = 0; write < Writes; ++write, ++id) {
            answers[id] = "unanswered";
            const auto batch = WriteBatch().Set(items.Document(std::to_string(id)), {{"n", 1}});
            client.Send(EncodeRequest({id, ann.Auth().Token(), batch}));
        }
    // Five milliseconds let requests leave without giving the server time to finish them all.
    for (const auto end = std::chrono::steady_clock::now() + 5ms; std::chrono::steady_clock::now() < end;)
        loop.RunOne();
    server->Signal(SIGTERM);

    // Reads replies until the connection ends. Receive then throws, which is the only way out of
    // the inner loop and no error here.
    for (auto& client : clients)
        try {
            for (;;) {
                const auto reply = DecodeReply(client.Receive()).value();
                const auto* failure = std::get_if<reply::Failure>(&reply.body);
                answers[reply.id] = failure ? failure->message : "done";
            }
        } catch (const std::runtime_error&) {
        }
    EXPECT_EQ(server->Wait(), 0);
    Restart();
    for (const auto& [request, answer] : answers) {
        // Each request must have had an answer, be it a refusal.
        EXPECT_NE(answer, "unanswered") << request;
        if (request >= SignUps) continue;
        const auto path = items.Document(std::to_string(request));
        // The answer must be true either way: a write reported as done is there after the restart,
        // and one that was refused is not.
        EXPECT_EQ(ann.Await(ann.Documents().Get(path)).Exists(), answer == "done")
            << request << ": " << answer;
    }
}

TEST(ServerFuzzing, SavedAndGeneratedInputsDoNoHarm) {
    // The path is relative, so the tests must run from the folder that contains tests.
    for (const auto& file : std::filesystem::directory_iterator("tests/server/fuzz-cases")) {
        const auto bytes = ReadFile(file.path()).value();
        EXPECT_EQ(FuzzServer(std::vector<std::uint8_t>(bytes.begin(), bytes.end())), std::nullopt) << file;
    }
    // The seeds are fixed and printed on failure, so a failing input can be generated again.
    for (std::uint64_t seed = 1; seed <= 50; ++seed)
        EXPECT_EQ(FuzzServer(GenerateServerFuzzInput(seed)), std::nullopt) << seed;
}

using SlowRunningServer = RunningServer;

TEST_F(SlowRunningServer, TheSilentAndTheAnonymousAreDroppedAndTheIdleKept) {
    Invite(ann, "game");
    const auto idle = Link(ann, "game");
    Next(*idle);
    // Sends its token and then nothing more. The idle link sends no data either, but belongs to a
    // device that keeps running while the test waits.
    RawClient silent(loop, url, Route::RelayTarget("game"));
    silent.Send(Guest("game").Auth().Token());
    silent.Receive();
    EXPECT_EQ(Next(*idle).first, Kind::PlayerJoined);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Next(*idle).first, Kind::PlayerLeft);
    // The time runs from when the player was seen to join, and bounds how long a silent one may
    // keep its seat.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);

    // Neither sends anything, so neither says who it is. The server closes both in the normal way,
    // and the idle link must have survived the wait.
    RawClient atTheService(loop, url, Route::ServiceTarget()),
        atTheRelay(loop, url, Route::RelayTarget("game"));
    EXPECT_EQ(atTheService.AwaitEnd().code, CloseCode::Normal);
    EXPECT_EQ(atTheRelay.AwaitEnd().code, CloseCode::Normal);
    EXPECT_EQ(idle->Failure(), std::nullopt);
}

TEST_F(SlowRunningServer, AFrozenServerFailsCallsAndLinksAndHangsNobody) {
    Invite(ann, "game");
    const auto link = Link(ann, "game");
    Next(*link);
    // A stopped process keeps its sockets open, so no connection error arises. The call and the
    // link can end only by their own time limits.
    server->Signal(SIGSTOP);
    EXPECT_EQ(ann.ErrorOf(ann.Documents().Set(ann.Profile(), {})), NetworkFailed);
    EXPECT_EQ(FailureOf(*link), ShutdownReason::ConnectionTimeout);
    server->Signal(SIGCONT);
    // The same device works again once the server goes on, without signing in anew.
    EXPECT_EQ(ann.ErrorOf(ann.Documents().Set(ann.Profile(), {})), std::nullopt);
}

TEST(SlowPostgres, AnOutageFailsCallsButEndsNeitherSessionsNorListeners) {
    PostgresCluster cluster;
    ServerProcess server(cluster.Url());
    TestDevice ann({}, server.url.ToString());
    ann.Await(ann.Auth().SignInAnonymously());
    Value gold;
    const auto listener = ann.Documents().Listen(
        ann.Profile(), [&](const DocumentSnapshot& profile) { gold = profile["gold"]; });
    ann.RunFor(0.1);

    cluster.Stop();
    // The server can still be reached and answers with an error of its own, which differs from the
    // NetworkFailed of a server that is gone.
    EXPECT_EQ(ann.ErrorOf(ann.Documents().Get(ann.Profile())), Internal);
    cluster.Start();
    // The change is made by a command directly in the database, so it reaches gold only through
    // the listener from before the outage.
    ChildProcess(
        {ServerProgram(), "set", ann.Profile().ToString(), R"({"gold": 7})", "--database", cluster.Url()})
        .Wait();
    EXPECT_TRUE(ann.Eventually([&] { return gold == 7; }));
    // Succeeds only if the session has outlasted the outage, as ann does not sign in again.
    EXPECT_EQ(ann.ErrorOf(ann.Documents().Delete(ann.Profile())), std::nullopt);
}

// What a server says as it starts, once another one is serving from the same database.
TEST(SlowPostgres, ASecondServerSaysWhenTheLockLimitsWillMakeThemCollide) {
    using enum PostgresCluster::LockLimits;
    // The first server is alone when it starts and says nothing under either setting. It still
    // runs when the second one starts, which warns only under the default limits.
    for (const auto limits : {Defaults, ForSeveralServers}) {
        PostgresCluster cluster(limits);
        ServerProcess first(cluster.Url());
        EXPECT_THAT(first.output, testing::Not(HasSubstr("lock limits")));
        ServerProcess second(cluster.Url());
        if (limits == Defaults)
            EXPECT_THAT(second.output,
                        HasSubstr("another server uses this PostgreSQL database, and its "
                                  "predicate lock limits (max_pred_locks_per_transaction = 64, "
                                  "max_pred_locks_per_relation = -2, max_pred_locks_per_page = 2)"));
        else
            EXPECT_THAT(second.output, testing::Not(HasSubstr("lock limits")));
    }
}

// The other end speaks TLS and then plain HTTP, so a call that gets past the certificate fails on the
// upgrade.
TEST(SlowTls, OnlyATrustedCertificateForTheRightNameIsAccepted) {
    const TemporaryFolder folder;
    const auto key = folder / "key.pem", certificate = folder / "certificate.pem";
    // Makes a self-signed certificate for the name localhost. The key is left without a
    // passphrase, so that the peer can start without asking for one.
    ASSERT_EQ(ChildProcess({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj",
                            "/CN=localhost", "-keyout", key, "-out", certificate})
                  .Wait(),
              0);
    ChildProcess peer(
        {"openssl", "s_server", "-www", "-accept", "127.0.0.1:0", "-key", key, "-cert", certificate});
    // What comes back is the rest of the line after the address, a colon and the port, so it can
    // be put right behind a host name.
    const auto port = peer.AwaitLine("ACCEPT 127.0.0.1");
    const auto failureAt = [&](const std::string& host) {
        EventLoop loop;
        return RawClient(loop, ServerUrl::Parse("wss://" + host + port), "/").AwaitEnd().detail;
    };
    // Three steps: a certificate that nobody trusts, the same one trusted but reached under a name
    // it does not carry, and trusted under the right name. OpenSSL takes its trusted certificates
    // from SSL_CERT_FILE. Only the last gets through TLS and then fails because the peer does not
    // accept the upgrade.
    EXPECT_THAT(failureAt("localhost"), HasSubstr("certificate verify failed"));
    ::setenv("SSL_CERT_FILE", certificate.c_str(), true);
    EXPECT_THAT(failureAt("127.0.0.1"), HasSubstr("certificate verify failed"));
    EXPECT_THAT(failureAt("localhost"), HasSubstr("handshake was declined"));
    ::unsetenv("SSL_CERT_FILE");
}

} // namespace
} // namespace tessivar
