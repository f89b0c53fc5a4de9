/*
 * Generates random client traffic as bytes and plays such bytes to a server in this process, with
 * an in-memory store and fake sockets. Generator writes the steps and Trial carries them out.
 * After each step, a separate witness connection reads the third user's profile, and whatever the
 * four clients received is searched for the secret. Inputs carry marks for tokens and ids, which
 * Trial replaces with those of its own run.
 */
#include "support/server/ServerFuzzer.h"

#include "platform/cloud/protocol/Codec.h"
#include "platform/cloud/protocol/Route.h"
#include "platform/cloud/service/CloudService.h"
#include "platform/cloud/store/SqliteStore.h"
#include "server/Server.h"

#include <array>
#include <cmath>
#include <random>
#include <stdexcept>
#include <utility>

namespace tessivar {
namespace {

constexpr unsigned ConnectionCount = 4;
// It shares a byte with the connection's number: 0x82 reconnects client 2, and 0x02 sends a
// message from it.
constexpr unsigned ReconnectFlag = 0x80;
constexpr const char* Secret = "known to its owner alone";

// Tokens and ids differ in every run, so an input holds these in their place. The third user is the victim.
std::string TokenMark(unsigned user) {
    // User 0 has 64 times "A", user 2 has 64 times "C".
    return std::string(64, static_cast<char>('A' + user));
}

std::string IdMark(unsigned user) {
    return std::string(28, static_cast<char>('X' + user));
}

// Keeps what the server sends and merely notes a pause or a close; Client::Say is what obeys them.
struct FakeSocket final : WebSocket {
    void SetLimits(const SocketLimits&) override {}
    const std::string& RemoteAddress() const override { return address; }
    void Send(std::string message) override { received.push_back(std::move(message)); }
    void SetPaused(bool paused) override { isPaused = paused; }
    void Close(CloseCode, std::string) override { isClosed = true; }
    void Abort() override { isClosed = true; }

    std::string address = "192.0.2.1";
    std::vector<std::string> received;
    bool isPaused = false;
    bool isClosed = false;
};

class Client {
public:
    Client(Server& server, std::string_view target) : handler(server.Accept(socket, target)) {}
    Client(const Client&) = delete;
    ~Client() {
        // Tells the server that the connection is over, also when a reconnect replaces this
        // client.
        if (handler) handler->OnEnded({});
    }

    void Say(std::string_view message) {
        // What is said on a paused socket is dropped, not kept for later.
        if (!socket->isClosed && !socket->isPaused) handler->OnMessage(message);
    }

    std::vector<std::string>& Received() { return socket->received; }

private:
    std::shared_ptr<FakeSocket> socket = std::make_shared<FakeSocket>();
    std::shared_ptr<SocketHandler> handler;
};

class Trial {
public:
    Trial() {
        for (auto& user : users)
            user = std::get<reply::Session>(Ask({}, request::SignInAnonymously()));
        // Written before the four clients connect, since Inspect expects exactly these fields from
        // the first step on.
        Ask(users[2].token, WriteBatch().Set(VictimsProfile(), {{"secret", Secret}}));
        for (auto& client : clients)
            client.emplace(server, Route::ServiceTarget());
    }

    std::optional<std::string> Run(std::string_view input) {
        while (input.size() >= 3) {
            const auto byte = [&](int index) -> unsigned { return static_cast<std::uint8_t>(input[index]); };
            // The length has its low byte first: 0x2C 0x01 means 300. substr cuts it to what is
            // left, so a length that is too large takes the rest of the input, and remove_prefix
            // cannot overrun.
            const auto content = input.substr(3, byte(1) | byte(2) << 8);
            auto& client = clients[byte(0) % ConnectionCount];
            // The target is used as it stands; marks are replaced in messages only. emplace ends
            // the old connection before it opens the new one.
            if (byte(0) & ReconnectFlag)
                client.emplace(server, content);
            else
                client->Say(WithoutMarks(std::string(content)));
            input.remove_prefix(3 + content.size());
            if (auto fault = Inspect()) return fault;
        }
        return std::nullopt;
    }

private:
    DocumentPath VictimsProfile() const { return Collection("users").Document(users[2].user.id); }

    // The service answers in order, so this also waits for what was sent before.
    ReplyBody Ask(const std::string& token, RequestBody body) {
        // Older messages must go, or the first one below would not be the answer to this request.
        witness.Received().clear();
        witness.Say(EncodeRequest({1, token, std::move(body)}));
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (witness.Received().empty()) {
            if (std::chrono::steady_clock::now() > deadline)
                throw std::runtime_error("The service gave the witness no answer in 30 s");
            server.loop.RunOneFor(std::chrono::milliseconds(100));
        }
        return DecodeReply(witness.Received().front()).value().body;
    }

    std::string WithoutMarks(std::string message) const {
        const auto replace = [&](const std::string& mark, const std::string& meaning) {
            // The search resumes on the text just put in, so it ends only if a real token or id
            // does not contain its own mark.
            for (auto at = message.find(mark); at != std::string::npos; at = message.find(mark, at))
                message.replace(at, mark.size(), meaning);
        };
        // The third user's token mark stays as it is, so an input cannot borrow the victim's
        // session. The ids of all three are filled in, so it can still name the victim's
        // documents.
        for (unsigned user = 0; user < 2; ++user)
            replace(TokenMark(user), users[user].token);
        for (unsigned user = 0; user < 3; ++user)
            replace(IdMark(user), users[user].user.id);
        return message;
    }

    std::optional<std::string> Inspect() {
        // Waiting for this answer also gives the service time to handle the step just played, so
        // the clients' replies are in before they are searched.
        const auto answer = Ask(users[2].token, request::GetDocument{VictimsProfile()});
        const auto* profile = std::get_if<DocumentSnapshot>(&answer);
        // A reply of another kind, such as one for a failed request, counts as a change too.
        if (!profile || profile->fields != ValueMap{{"secret", Secret}})
            return "another user's profile was changed";
        for (auto& client : clients)
            for (const auto& message : std::exchange(client->Received(), {}))
                if (message.find(Secret) != std::string::npos) return "another user's profile was shown";
        return std::nullopt;
    }

    // Declared before the witness and the clients, so it is destroyed after them and still there
    // when they report their ends.
    Server server{std::make_unique<CloudService>(OpenSqliteStore(":memory:"))};
    Client witness{server, Route::ServiceTarget()};
    std::array<reply::Session, 3> users;
    std::array<std::optional<Client>, ConnectionCount> clients;
};

// One random engine feeds all choices, so a choice added or removed anywhere changes what the
// existing seeds produce.
class Generator {
public:
    explicit Generator(std::uint64_t seed) : random(seed) {}

    std::string Input() {
        for (unsigned step = 0; step < 40; ++step) {
            const unsigned connection = Below(ConnectionCount);
            // One step in ten goes to a relay and opens with a token mark. In the others a
            // connection is renewed one time in three, so a request may also reach a connection
            // still on a relay.
            if (Below(10) == 0) {
                Add(connection | ReconnectFlag, Route::RelayTarget(Word()));
                Add(connection, TokenMark(Below(3)));
            } else {
                if (Below(3) == 0) Add(connection | ReconnectFlag, Route::ServiceTarget());
                // Below(20) / 9 gives 0 for 0 to 8, 1 for 9 to 17 and 2 for 18 and 19: mostly the
                // two users, and now and then the mark that is left unreplaced.
                Add(connection, EncodeRequest({Below(4), TokenMark(Below(20) / 9), Body()}));
            }
        }
        return input;
    }

private:
    // `limit` must not be 0.
    unsigned Below(std::size_t limit) { return static_cast<unsigned>(random() % limit); }

    template <class T>
    T OneOf(std::initializer_list<T> choices) {
        // The choices are all built before one is picked, so those not taken use up random numbers
        // as well.
        return choices.begin()[Below(choices.size())];
    }

    void Add(unsigned action, std::string content) {
        // One time in six, up to two characters give way to up to two copies of another, and then
        // the dice are thrown again. The content may shrink to nothing, hence the test in each
        // round. The length is written afterwards, so damage never upsets the steps that follow.
        while (!content.empty() && Below(6) == 0)
            content.replace(Below(content.size()), Below(3), Below(3),
                            static_cast<char>(Below(2) ? Below(256) : Below(10)));
        // Low byte first, as Trial::Run reads it. Two bytes hold lengths up to 65535.
        input += {static_cast<char>(action), static_cast<char>(content.size()),
                  static_cast<char>(content.size() >> 8)};
        input += content;
    }

    std::string Word() {
        return OneOf<std::string>({IdMark(Below(3)), IdMark(Below(3)), "", "../x", "별빛", "a@b.c", "status",
                                   "waiting", "matched", "matchedWith", "sessionName", "createdAt", "claimed",
                                   "nickname", "isChange", "displayName"});
    }

    Value AnyValue() {
        // Nesting has one chance in eight at each level, which keeps the recursion short.
        if (Below(8) == 0)
            return Below(2) ? Value(ValueArray{AnyValue()}) : Value(ValueMap{{Word(), AnyValue()}});
        return OneOf<Value>({Word(),
                             Word(),
                             true,
                             INT64_MIN,
                             std::nan(""),
                             Timestamp::max(),
                             Timestamp::min(),
                             ServerTimestamp(),
                             {}});
    }

    ValueMap Fields() { return {{Word(), AnyValue()}, {Word(), AnyValue()}, {"nickname", Word()}}; }

    DocumentPath Path() {
        const auto top = Collection(OneOf(
            {"users", "users", "users", "matchmaking_queue", "matchmaking_queue", "config", "accounts"}));
        const auto document = top.Document(IdMark(Below(3)));
        // Two in three paths stop at the top document; the others go on into a collection below
        // it.
        return Below(3) ? document
                        : document.Collection(OneOf({"mail", "claimedGlobalMail", "decks"})).Document(Word());
    }

    WriteBatch Batch() {
        WriteBatch batch;
        // At least one write, and after each a one in four chance of another.
        do
            batch.writes.push_back({static_cast<WriteKind>(Below(4)), Path(), Fields()});
        while (Below(4) == 0);
        if (Below(8) == 0) batch.preconditions.push_back({Path(), Below(2)});
        return batch;
    }

    // The passwords are too short to be hashed, which would take most of the time.
    RequestBody Body() {
        using namespace request;
        // One request in ten concerns accounts; the rest are split evenly between batches and the
        // reads, queries and calls below.
        if (Below(10) == 0)
            return OneOf<RequestBody>({SignInAnonymously(), SignInWithEmail{Word(), "x"},
                                       CreateAccount{Word(), "x"}, LinkEmail{Word(), "x"},
                                       ResetPassword{Word()}, SetDisplayName{Word()}, GetAccount(),
                                       DeleteAccount(), SignOut()});
        if (Below(2) == 0) return Batch();
        return OneOf<RequestBody>({GetDocument{Path()}, Listen{Path()}, StopListening{Below(4)},
                                   Query(Path().parent).WhereGreater(Word(), AnyValue()),
                                   Query(Path().parent).WhereLess(Word(), AnyValue()),
                                   Query(Path().parent).OrderBy(Word()).Limit(Below(3)),
                                   CallFunction{OneOf({"checkNickname", "registerNickname"}), Fields()}});
    }

    std::mt19937_64 random;
    std::string input;
};

} // namespace

std::optional<std::string> FuzzServer(std::span<const std::uint8_t> input) {
    // A new Trial for each call, so no state passes from one input to the next.
    return Trial().Run({reinterpret_cast<const char*>(input.data()), input.size()});
}

std::vector<std::uint8_t> GenerateServerFuzzInput(std::uint64_t seed) {
    const auto input = Generator(seed).Input();
    return {input.begin(), input.end()};
}

} // namespace tessivar
