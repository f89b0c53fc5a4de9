/*
 * Tests the cloud code layer by layer: address and JSON parsing, the binary codec, the SQLite
 * store, the Database above it, then the service and its client. Store and service tests work on
 * real files in a TemporaryFolder, so reopening a store shows what reached the disk. The
 * CloudService tests submit requests directly and collect the answers in stub clients. Where a
 * test needs a backlog, a GateClient must first be inside Deliver, or the service could answer
 * early requests before the later ones arrive.
 */
#include "platform/cloud/InstallCloud.h"
#include "platform/cloud/client/Channel.h"
#include "platform/cloud/client/CloudClient.h"
#include "platform/cloud/model/ValueJson.h"
#include "platform/cloud/protocol/Codec.h"
#include "platform/cloud/service/CloudService.h"
#include "platform/cloud/socket/ServerUrl.h"
#include "platform/cloud/store/Database.h"
#include "platform/cloud/store/SqliteStore.h"
#include "platform/runtime/Files.h"
#include "support/runtime/TemporaryFolder.h"
#include "support/runtime/TestRuntime.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <filesystem>
#include <gmock/gmock.h>

#include <latch>
#include <limits>
#include <mutex>
#include <thread>

namespace tessivar {
namespace {

// The matcher takes a callable, not a value: the tests pass a lambda, which the matcher runs so
// that it can check both the type of the exception and its code.
auto FailsWith(CloudErrorCode code) {
    return testing::Throws<CloudError>(testing::Property(&CloudError::Code, code));
}

TEST(ServerUrl, IsReadStrictlyAndWrittenOneWay) {
    // One spelling comes out for equal addresses: the host in lower case, the port written even
    // when it is the default (80 for ws, 443 for wss), and no slash at the end.
    EXPECT_EQ(ServerUrl::Parse("ws://Example.org/").ToString(), "ws://example.org:80");
    EXPECT_EQ(ServerUrl::Parse("wss://[::1]/game/").ToString(), "wss://[::1]:443/game");
    // Each text breaks one rule, among them a missing host, an empty port, a port one past 65535,
    // a user name before the host, and a line break.
    for (const char* text : {"", "example.org", "http://a", "ws://", "ws://a:", "ws://a:65536", "ws://me@a",
                             "ws://a/b c", "ws://a\r\nX: y"})
        EXPECT_THROW(ServerUrl::Parse(text), std::invalid_argument) << text;
}

TEST(ValueJson, KeepsTypesApartAndRefusesWhatItCannotHold) {
    const std::string text =
        R"([2,2.0,"2",{"$timestamp":"1969-12-31T23:59:59.250000000Z"},{"$timestamp":"now"},null])";
    // The time lies before 1970, so its fraction counts up from the earlier second: -750 ms is -1
    // s plus 250 ms, written 23:59:59.250. The number 2, the number 2.0 and the text "2" must stay
    // three different values.
    const Value value =
        ValueArray{2, 2.0, "2", Timestamp(std::chrono::milliseconds(-750)), ServerTimestamp(), {}};
    EXPECT_EQ(ValueFromJson(text), value);
    EXPECT_EQ(ToJson(value), text);
    // 9223372036854775808 is 2^63, one more than a signed 64-bit integer holds. 30 February has
    // the right form but is no date, while the year 9999 is a real date that is still refused.
    for (const char* bad :
         {"{", "9223372036854775808", R"({"$timestamp":5})", R"({"$timestamp":"2030-02-30T00:00:00Z"})",
          R"({"$timestamp":"9999-01-01T00:00:00Z"})"})
        EXPECT_THROW(ValueFromJson(bad), CloudError) << bad;
}

TEST(Codec, RefusesCutPaddedAndBottomlessMessages) {
    const auto bytes =
        EncodeRequest({7, "token", request::CallFunction{"name", {{"list", ValueArray{1, "two"}}}}});
    EXPECT_TRUE(DecodeRequest(bytes));
    EXPECT_FALSE(DecodeRequest(bytes + '\0'));
    // The loop stops one short of the full size, so each proper prefix has to fail, even one that
    // ends exactly between two fields.
    for (std::size_t size = 0; size < bytes.size(); ++size)
        EXPECT_FALSE(DecodeRequest(bytes.substr(0, size))) << size;

    // A number that does not fit 64 bits is refused, not cut down to its low bits.
    const auto request = EncodeRequest({0, "", request::SignOut{}});
    // The id comes first, and 0 takes a single byte, so substr(1) below is the rest of the
    // request, ready for another id in front.
    ASSERT_EQ(request.front(), '\0');
    // Each byte carries seven bits and a flag for more to come. Four full bytes and 0x0F make 28 +
    // 4 = 32 set bits, the largest 32-bit id, which is accepted.
    EXPECT_TRUE(DecodeRequest("\xFF\xFF\xFF\xFF\x0F" + request.substr(1)));
    // Nine bytes of zero bits fill places 0 to 62, so the 2 in the tenth byte lands on bit 64.
    // Dropping that bit would turn the number into a valid id 0.
    EXPECT_FALSE(DecodeRequest(std::string(9, '\x80') + '\x02' + request.substr(1)));
    const std::string oneNumber = "\x01\x01k\x02"; // one field, "k", holding a whole number
    // Nine times seven bits and one more make 64 set bits. The sign is kept in the lowest bit, so
    // this pattern stands for the smallest integer and not for -1. A last byte of 3 would set a
    // 65th bit.
    EXPECT_EQ(DecodeFields(oneNumber + std::string(9, '\xFF') + '\x01'),
              ValueMap({{"k", std::numeric_limits<std::int64_t>::min()}}));
    EXPECT_FALSE(DecodeFields(oneNumber + std::string(9, '\xFF') + '\x03'));

    // One field with an empty key, then 100,000 arrays of one element each, closed by a null.
    // Apart from its depth the message is well formed, and a decoder that recursed without a limit
    // would run out of stack.
    std::string nested = {1, 0};
    for (int level = 0; level < 100'000; ++level)
        nested += {7, 1};
    EXPECT_FALSE(DecodeFields(nested + '\0'));
}

// A document read from storage goes out in the bytes that it is stored in, and only if reading it would work.
TEST(Codec, SendsAStoredDocumentAsStoredAndChecksItAsStrictlyAsReadingIt) {
    // The fields mix plain values, both kinds of timestamp, null, nested containers and text
    // outside ASCII, so that the comparisons below reach many branches of the codec.
    const ValueMap fields{{"name", "한글 name"},
                          {"gold", -7},
                          {"rate", 0.5},
                          {"seen", Timestamp(std::chrono::seconds(1'700'000'000))},
                          {"stamp", ServerTimestamp()},
                          {"none", {}},
                          {"flag", true},
                          {"deck", ValueArray{1, ValueArray{"two"}, ValueMap{{"three", 3}}}}};
    const auto path = Collection("users").Document("someone");
    const auto body = EncodeFields(fields);
    EXPECT_EQ(EncodeDocumentReply(9, path, body, 42), EncodeReply({9, DocumentSnapshot{path, fields, 42}}));

    std::vector<std::string> variants{body + '\0', std::string(1, '\x81'),
                                      "\x01\x01k\x02" + std::string(9, '\xFF') + '\x03'};
    for (std::size_t size = 0; size < body.size(); ++size)
        variants.push_back(body.substr(0, size));
    // Overwrites one byte at a time with values at the edges: 7 and 8 mark an array and a map, 9
    // comes just after them, and 0x7F and 0x80 lie on either side of the flag that continues a
    // number.
    for (std::size_t at = 0; at < body.size(); ++at)
        for (const char byte : {'\x00', '\x01', '\x07', '\x08', '\x09', '\x7F', '\x80', '\xFF'}) {
            auto changed = body;
            changed[at] = byte;
            variants.push_back(changed);
        }
    // The first field counts as level one, so the loop adds MaxValueDepth - 1 maps, each holding
    // one field "k".
    std::string nested = {1, 1, 'k'};
    for (int level = 1; level < MaxValueDepth; ++level)
        nested += {8, 1, 1, 'k'};
    EXPECT_TRUE(AreEncodedFields(body));
    EXPECT_TRUE(AreEncodedFields(nested + '\0'));                   // as deep as a value may be
    // The length is given because the literal contains a zero byte, and "k" would otherwise be
    // left without a value.
    variants.push_back(nested + std::string("\x08\x01\x01k\0", 5)); // one deeper
    // Some changed bytes still form a valid document, so the test asks that the checker and the
    // decoder agree, not that both refuse.
    for (const auto& bytes : variants)
        EXPECT_EQ(AreEncodedFields(bytes), DecodeFields(bytes).has_value()) << testing::PrintToString(bytes);
}

// One guest can fill the file; once they delete, the space goes back, in a new file and in one made before
// free pages were given back, whose documents stay as they were.
TEST(SqliteStore, GivesBackTheSpaceOfDeletedDocuments) {
    for (const bool isOlder : {false, true}) {
        const TemporaryFolder folder;
        const auto file = folder / "documents.db";
        if (isOlder) {
            SQLite::Database older(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
            older.exec(
                "PRAGMA auto_vacuum = NONE; PRAGMA journal_mode = WAL; CREATE TABLE documents (collection "
                "TEXT NOT NULL, id TEXT NOT NULL, revision INTEGER NOT NULL, body BLOB NOT NULL, PRIMARY KEY "
                "(collection, id)); PRAGMA user_version = " +
                std::to_string(Database::SchemaVersion));
        } else {
            OpenSqliteStore(file)->CreateSchema(Database::SchemaVersion);
        }
        const std::string body(64 << 10, 'x');
        {
            // The store is closed before the size is taken. In WAL mode, which the older file
            // uses, recent pages may sit in a side file until the last connection closes.
            auto store = OpenSqliteStore(file);
            store->Begin(Store::Access::Write);
            for (int id = 0; id < 200; ++id)
                store->Write("users/guest/notes", {std::to_string(id), 1, body});
            store->Commit();
        }
        const auto full = std::filesystem::file_size(file);
        {
            auto store = OpenSqliteStore(file);
            // Document "0" stays, so that the end of the test can show that its content survived
            // the shrinking.
            for (int id = 1; id < 200; ++id) {
                store->Begin(Store::Access::Write);
                store->Erase("users/guest/notes", std::to_string(id));
                store->Commit();
            }
        }
        if (isOlder) {
            // Without auto_vacuum the deleted pages are merely marked free inside the file. This
            // also shows that the older layout was really in use, since a shrunken file here would
            // make the next step prove nothing.
            EXPECT_GT(std::filesystem::file_size(file), full / 2)
                << "an older file cannot give pages back at once";
            Database(OpenSqliteStore(file)).GiveBackFreeSpace(); // and is rewritten as the service starts
        }
        // One document of 200 is left, about 0.5 percent of the data, so a tenth leaves ample room
        // for SQLite's own pages.
        EXPECT_LT(std::filesystem::file_size(file), full / 10) << (isOlder ? "older file" : "new file");
        const auto kept = OpenIntactSqliteStore(file)->Read("users/guest/notes", "0");
        ASSERT_TRUE(kept.has_value());
        EXPECT_EQ(kept->body, body);
    }
}

// What a database has read before is read again once another connection has written it, or once a
// transaction that wrote it was rolled back.
TEST(Database, ReadsWhatOthersWroteAndNothingThatWasRolledBack) {
    const TemporaryFolder folder;
    Database database(OpenSqliteStore(folder / "shared.db"));
    Database other(OpenSqliteStore(folder / "shared.db"));
    const auto config = ParseDocumentPath("config/app_version"), absent = ParseDocumentPath("config/absent");
    const auto read = [&](const DocumentPath& path) {
        DocumentSnapshot document;
        database.Transact(Store::Access::Read, [&] { document = database.Get(path); });
        return document;
    };
    // These first reads give the database something to remember, for a document that exists and
    // for one that does not. Both answers have to be replaced after the other connection writes.
    ASSERT_EQ(read(config)["maintenanceMode"], false);
    ASSERT_FALSE(read(absent).Exists());

    other.Transact(Store::Access::Write, [&] {
        other.Apply(WriteBatch().Merge(config, {{"maintenanceMode", true}}).Set(absent, {{"here", true}}),
                    {});
    });
    EXPECT_EQ(read(config)["maintenanceMode"], true);
    EXPECT_EQ(read(absent)["here"], true);

    EXPECT_THROW(database.Transact(Store::Access::Write,
                                   [&] {
                                       // The delete is visible inside its own transaction, so the
                                       // exception must undo it both in the file and in whatever
                                       // the database remembers.
                                       database.Apply(WriteBatch().Delete(absent), {});
                                       EXPECT_FALSE(database.Get(absent).Exists());
                                       throw StoreError("the disk is full");
                                   }),
                 StoreError);
    EXPECT_EQ(read(absent)["here"], true);
}

// Records which client each answer went to, in the order of the answers.
class RecordingClient final : public ServiceClient {
public:
    using Log = std::vector<std::pair<const ServiceClient*, std::uint32_t>>;

    RecordingClient(std::string from, Log& log, std::mutex& mutex) : log(log), mutex(mutex) {
        address = std::move(from);
    }
    void Deliver(Reply reply) override {
        const std::lock_guard lock(mutex);
        log.emplace_back(this, reply.id);
    }

private:
    // Log and mutex are shared by the clients of a test and held by reference, so they have to
    // outlive the service that delivers into them.
    Log& log;
    std::mutex& mutex;
};

// Holds the service's thread in its answer until it is opened, so that whatever is sent meanwhile waits.
class GateClient final : public ServiceClient {
public:
    void Deliver(Reply) override {
        entered.count_down();
        opened.wait();
    }

    // The service's thread counts down "entered" and waits for "opened"; the test does the
    // reverse. Each latch works once, so a gate can take one answer only.
    std::latch entered{1}, opened{1};
};

// One address that sends far more than a group takes is served beside the others, and no client's answers
// overtake one another.
TEST(CloudService, ABacklogIsSharedAmongAddressesInTheOrderOfEachClient) {
    const TemporaryFolder folder;
    RecordingClient::Log log;
    std::mutex mutex;
    std::vector<std::shared_ptr<RecordingClient>> flood, others;
    for (int i = 0; i < 3; ++i)
        flood.push_back(std::make_shared<RecordingClient>("10.0.0.1", log, mutex));
    for (int i = 0; i < 4; ++i)
        others.push_back(std::make_shared<RecordingClient>("10.0.1." + std::to_string(i), log, mutex));
    {
        // The log is read after this block, because destroying the service first answers what is
        // still queued and then leaves nobody else writing.
        CloudService service(OpenSqliteStore(folder / "service.db"));
        const auto read = [&](const std::shared_ptr<RecordingClient>& client, std::uint32_t id) {
            service.Submit(client, {id, "", request::GetDocument{ParseDocumentPath("config/app_version")}},
                           std::chrono::system_clock::now());
        };
        const auto gate = std::make_shared<GateClient>();
        service.Submit(gate, {0, "", request::GetAccount()}, std::chrono::system_clock::now());
        gate->entered.wait();
        for (std::uint32_t id = 1; id <= 400; ++id)
            for (const auto& client : flood)
                read(client, id);
        for (std::uint32_t id = 1; id <= 20; ++id)
            for (const auto& client : others)
                read(client, id);
        gate->opened.count_down();
    }
    ASSERT_EQ(log.size(), 3 * 400 + 4 * 20u);
    std::map<const ServiceClient*, std::uint32_t> lastId;
    std::size_t othersDoneAt = 0;
    for (std::size_t at = 0; at < log.size(); ++at) {
        const auto [client, id] = log[at];
        // Ids start at 1 and rise by one for each client, so this catches a lost or repeated
        // answer as well as one out of order.
        EXPECT_EQ(id, ++lastId[client]) << at;
        if (client->Address() != "10.0.0.1") othersDoneAt = at;
    }
    // In order of arrival the 80 answers to the others would fill places 1200 to 1279. Sharing by
    // address must finish them before place 640.
    EXPECT_LT(othersDoneAt, log.size() / 2);
}

// Keeps every answer that it is given.
class KeepingClient final : public ServiceClient {
public:
    void Deliver(Reply reply) override {
        const std::lock_guard lock(mutex);
        replies.push_back(std::move(reply));
    }

    std::vector<Reply> Replies(std::size_t atLeast) {
        for (;;) {
            // The lock lasts through the whole if statement, so the copy is made under it, and it
            // is released before the sleep so that Deliver can get in. There is no time limit: an
            // answer that never comes hangs the test.
            if (const std::lock_guard lock(mutex); replies.size() >= atLeast) return replies;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

private:
    std::mutex mutex;
    std::vector<Reply> replies;
};

// Reads run ahead of the writes of their group, but never ahead of their client's own: each read sees what
// the client wrote before it and nothing that it wrote after, and the answers come in the order of the
// requests, while the reads of other clients are answered beside them.
TEST(CloudService, AClientReadsWhatItWroteBeforeAndNothingThatItWroteAfter) {
    const TemporaryFolder folder;
    constexpr int Rounds = 50;
    const auto writer = std::make_shared<KeepingClient>();
    const auto reader = std::make_shared<KeepingClient>();
    CloudService service(OpenSqliteStore(folder / "service.db"));
    const auto now = [] { return std::chrono::system_clock::now(); };
    // Signing in takes id 0, so the later answer with a given id sits at the same index in the
    // list of replies.
    service.Submit(writer, {0, "", request::SignInAnonymously()}, now());
    const auto session = std::get<reply::Session>(writer->Replies(1).front().body);
    const auto profile = Collection("users").Document(session.user.id);
    const auto gate = std::make_shared<GateClient>();
    service.Submit(gate, {0, "", request::GetAccount()}, now());
    gate->entered.wait();
    for (std::uint32_t round = 1; round <= Rounds; ++round) {
        // Round r reads with id 2r - 1 and then writes gold = r with id 2r. The read with id 7
        // belongs to round 4 and must see 3, which is 7 / 2 rounded down; the read with id 1 comes
        // before any write and sees no value.
        service.Submit(writer, {2 * round - 1, session.token, request::GetDocument{profile}}, now());
        service.Submit(writer, {2 * round, session.token, WriteBatch().Set(profile, {{"gold", round}})},
                       now());
        service.Submit(reader, {round, "", request::GetDocument{ParseDocumentPath("config/app_version")}},
                       now());
    }
    gate->opened.count_down();

    const auto replies = writer->Replies(2 * Rounds + 1);
    for (std::uint32_t id = 1; id <= 2 * Rounds; ++id) {
        const auto& reply = replies[id];
        ASSERT_EQ(reply.id, id);
        if (id % 2 == 0) {
            EXPECT_TRUE(std::holds_alternative<reply::Done>(reply.body)) << id;
        } else {
            const auto& read = std::get<DocumentSnapshot>(reply.body);
            EXPECT_EQ(read["gold"], id == 1 ? Value() : Value(static_cast<int>(id / 2))) << id;
        }
    }
    EXPECT_EQ(reader->Replies(Rounds).size(), Rounds);
}

TEST(EmbeddedService, LeavesADatabaseThatItCannotUseAsItIs) {
    const TemporaryFolder damaged, newer;
    // The second database is intact but one schema version ahead. Both cases must leave the cloud
    // uninstalled, a log entry written and the file unchanged byte for byte.
    ReplaceFile(damaged / EmbeddedDatabaseName, "This is not a database at all.");
    OpenSqliteStore(newer / EmbeddedDatabaseName)->CreateSchema(Database::SchemaVersion + 1);
    for (const auto* folder : {&damaged, &newer}) {
        const auto before = ReadFile(*folder / EmbeddedDatabaseName);
        TestRuntime game;
        InstallCloud(folder->Path());
        EXPECT_EQ(CloudClient::Find(), nullptr);
        EXPECT_TRUE(game.Logged("Cannot open"));
        EXPECT_EQ(ReadFile(*folder / EmbeddedDatabaseName), before);
    }
}

TEST(EmbeddedService, ADamagedDocumentIsNotAMissingOne) {
    const TemporaryFolder folder;
    TestRuntime game;
    InstallCloud(folder.Path());
    // A second connection replaces the document while the service runs. The single byte 0xFF
    // announces a number that goes on and then ends, so it cannot be read as fields.
    OpenSqliteStore(folder / EmbeddedDatabaseName)->Write("config", {"app_version", 1, "\xFF"});
    EXPECT_THAT(
        [&] { game.Await(CloudClient::Instance().Documents().Get(ParseDocumentPath("config/app_version"))); },
        FailsWith(CloudErrorCode::Internal));
}

TEST(EmbeddedService, FinishesWritesThatWereSentAsTheGameQuit) {
    const TemporaryFolder folder;
    DocumentPath profile;
    {
        TestRuntime game;
        InstallCloud(folder.Path());
        profile =
            Collection("users").Document(game.Await(CloudClient::Instance().Auth().SignInAnonymously()).id);
        // No write is awaited, and the runtime is destroyed with them outstanding. Reading 600 in
        // a new runtime shows that the last one reached the file.
        for (int gold = 1; gold <= 600; ++gold)
            CloudClient::Instance().Documents().Set(profile, {{"gold", gold}});
    }
    TestRuntime game;
    InstallCloud(folder.Path());
    EXPECT_EQ(game.Await(CloudClient::Instance().Documents().Get(profile))["gold"], Value(600));
}

TEST(CloudClient, GivesUpOnAServiceThatNeverAnswers) {
    struct Mute final : Channel {
        void Open(std::shared_ptr<Inbox>) override {}
        void Send(Request) override {}
    };
    TestRuntime game;
    CloudClient client(std::make_unique<Mute>(), {});
    const auto call = client.Auth().SignInAnonymously();
    // The steps are seconds, so the call must still be open after 14 and have failed by 16.
    game.Step(14);
    EXPECT_FALSE(call.IsCompleted());
    game.Step(2);
    EXPECT_THAT([&] { call.Result(); }, FailsWith(CloudErrorCode::NetworkFailed));
}

} // namespace
} // namespace tessivar
