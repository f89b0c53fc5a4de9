// Two real games and a real server, with the relay's frames to the guest rewritten on the way wherever they
// carry the master's packet: forged records, a rewritten seat, bit flips. Whatever arrives, the guest reaches
// a result or "Connection lost" within a bound, its game goes on, and it keeps nothing that the match could
// not have given.
#include <chrono>
#include <csignal>
#include <cstddef>
#include <functional>
#include <thread>

#include <gtest/gtest.h>

#include "GameProcess.h"
#include "RewritingProxy.h"
#include "backend/player/UserDataManager.h"
#include "net/state/BattleState.h"
#include "platform/cloud/model/ValueJson.h"
#include "platform/realtime/LittleEndian.h"
#include "platform/realtime/SessionPacket.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Text.h"
#include "support/runtime/TemporaryFolder.h"

namespace tessivar {
namespace {

using Bytes = RewritingProxy::Bytes;
using namespace std::chrono_literals;

Bytes Record(SessionRecord::Kind kind, const Bytes& body) {
    SessionPacket packet;
    packet.Add(kind, body);
    return {packet.Bytes().begin(), packet.Bytes().end()};
}

Bytes Word(std::int32_t value) {
    Bytes word;
    AppendLittleEndian(word, value);
    return word;
}

// A change of the master's own seat word: player[0], who sits first, becomes someone not in the session.
Bytes SeatOfAStranger() {
    Bytes body{static_cast<std::uint8_t>(offsetof(BattleState, player) / 4)};
    AppendLittleEndian(body, std::int32_t{777});
    return Record(SessionRecord::Kind::BlockChange, body);
}

// A spawn of the first object whose block is 12 bytes, far short of the battle's.
Bytes ShortSpawn() {
    Bytes body = Word(0);
    body.resize(4 + 12);
    return Record(SessionRecord::Kind::Spawn, body);
}

// The next `times` packets of the master carry `records` as well.
RewritingProxy::Rewrite Inject(Bytes records, int times = 1) {
    return [records, times](Bytes& packet) mutable {
        if (times-- > 0) packet.insert(packet.end(), records.begin(), records.end());
    };
}

// 30% of the master's packets have one to three bits flipped, the same ones on every run.
RewritingProxy::Rewrite FlipBits(std::uint64_t seed) {
    return [flips = Random(seed)](Bytes& packet) mutable {
        if (packet.empty() || flips.Range(0, 10) >= 3) return;
        for (int bit = flips.Range(1, 4); bit > 0; --bit)
            packet[static_cast<std::size_t>(flips.Range(0, static_cast<int>(packet.size())))] ^=
                static_cast<std::uint8_t>(1 << flips.Range(0, 8));
    };
}

struct HostileCase {
    const char* name;
    std::function<RewritingProxy::Rewrite()> rewrite;
    // After a few rewritten packets the master's game is killed: the relay tells the guest it has left.
    // Otherwise the master plays the match to its end, and the guest only ends its turns.
    bool masterLeaves;
    // From the first rewritten packet until the guest shows its result.
    int boundSeconds;
};

void PrintTo(const HostileCase& hostile, std::ostream* out) {
    *out << hostile.name;
}

// A departure is honoured as soon as the relay reports it, which takes about a second; the bound leaves room
// for a loaded machine but stays far below the watchdog's limit in a turn (its 60 s and a resolution's 30 s),
// so a guest that only the watchdog frees still fails.
constexpr int DepartureBound = 20;
// An honest match of autoplay against a guest that only ends its turns takes about 70 s here; the bound gives
// the watchdog's limit (a 60 s turn and a resolution's allowance) twice over besides, and a loaded machine's
// margin.
constexpr int WholeMatchBound = 300;

const HostileCase HostileCases[] = {
    {"SeatRewrittenThenTheMasterLeaves", [] { return Inject(SeatOfAStranger()); }, true, DepartureBound},
    {"SpawnWithATwelveByteBlock", [] { return Inject(ShortSpawn()); }, true, DepartureBound},
    {"LoadOfTheBootScene", [] { return Inject(Record(SessionRecord::Kind::LoadScene, Word(0))); }, true,
     DepartureBound},
    {"LoadOfTheTitle", [] { return Inject(Record(SessionRecord::Kind::LoadScene, Word(2))); }, true,
     DepartureBound},
    {"TickFarAheadThenAWholeMatch", [] { return Inject(Record(SessionRecord::Kind::Tick, Word(1 << 24))); },
     false, WholeMatchBound},
    {"FlippedBitsOverAWholeMatch", [] { return FlipBits(7); }, false, WholeMatchBound},
};

// The guest's stored profile after the match is the one before it, changed only as its result shows: a win
// or a loss counts once, with the rating change shown and the match's reward; a lost connection changes
// nothing. Only the sign-in time, the list of recent saves and, with a win, achievements may change besides.
void ExpectOnlyWhatTheResultGives(const ValueMap& before, const ValueMap& after, std::string_view result) {
    ValueMap expected = before;
    const auto add = [&](std::string_view key, std::int64_t amount) {
        expected[std::string(key)] = FieldOf(before, key).Or<std::int64_t>(0) + amount;
    };
    if (!result.starts_with("ConnectionLost")) {
        const bool won = result.starts_with(": victory=True");
        const auto ratingAt = result.find("ratingChange=") + std::string_view("ratingChange=").size();
        add("rating", ParseInt(result.substr(ratingAt, result.find(',', ratingAt) - ratingAt)).value_or(0));
        add("gold", UserDataManager::GetMatchRewardAmount(false, won));
        add(won ? "wins" : "losses", 1);
        add("totalGames", 1);
        if (won) expected["achievementProgress"] = FieldOf(after, "achievementProgress");
    }
    for (const char* key : {"lastLoginAt", "recentCommits"})
        expected[key] = FieldOf(after, key);
    EXPECT_EQ(ToJson(expected, 2), ToJson(after, 2)) << "was " << ToJson(before, 2);
}

// Two games whose frames from the relay pass the proxy, and the server's database.
struct TwoGamesThroughAProxy {
    static ServerUrl Proxied(ServerUrl url, const RewritingProxy& proxy) {
        url.address.port = proxy.Port();
        return url;
    }

    // The stored profile of the player with this nickname, from the server's database.
    ValueMap Profile(std::string_view nickname) const {
        ChildProcess list({ServerProgram(), "list", "--database", database, "users"});
        EXPECT_EQ(list.Wait(), 0) << list.output;
        for (const auto id : Split(Trim(list.output), '\n')) {
            ChildProcess get({ServerProgram(), "get", "--database", database, "users/" + std::string(id)});
            EXPECT_EQ(get.Wait(), 0) << get.output;
            auto profile = ValueFromJson(get.output);
            if (profile["displayName"] == Value(nickname)) return *profile.As<ValueMap>();
        }
        ADD_FAILURE() << "no profile of " << nickname;
        return {};
    }

    const TemporaryFolder folder;
    const std::string database = folder / "server.db";
    ServerProcess server{database};
    RewritingProxy proxy{server.url.address.port};
    GameProcess alice{Proxied(server.url, proxy), folder / "alice", 1};
    GameProcess bruno{Proxied(server.url, proxy), folder / "bruno", 2};
};

struct HostileMasterProcesses : TwoGamesThroughAProxy, testing::TestWithParam<HostileCase> {};

TEST_P(HostileMasterProcesses, TheGuestEndsTheMatchAndKeepsNothingOdd) {
    const HostileCase& hostile = GetParam();
    StartPlaying(alice, bruno);
    alice.AwaitLine("Playing.");
    bruno.AwaitLine("Playing.");
    const bool aliceIsMaster = alice.IsMaster();
    GameProcess& master = aliceIsMaster ? alice : bruno;
    GameProcess& guest = aliceIsMaster ? bruno : alice;
    const std::string guestName = aliceIsMaster ? "Bruno" : "Alice";
    const ValueMap before = Profile(guestName);

    // A dropped record is worth a warning; over a whole match of flipped bits, anything may be.
    guest.Run(hostile.masterLeaves ? "allow [Session] Dropped\n until result.title" : "allow [\n pass");
    master.Run(hostile.masterLeaves ? "wait 60" : "allow [\n autoplay");
    const auto rewrittenFrom = proxy.MastersPackets();
    proxy.SetRewrite(hostile.rewrite());
    const auto start = std::chrono::steady_clock::now();
    if (hostile.masterLeaves) {
        for (int waited = 0; proxy.MastersPackets() < rewrittenFrom + 4 && waited < 200; ++waited)
            std::this_thread::sleep_for(50ms);
        ASSERT_GE(proxy.MastersPackets(), rewrittenFrom + 4) << "the master fell silent";
        master.Signal(SIGKILL);
    }

    std::string result;
    try {
        result = guest.AwaitLine("[GameResultPanel] Show", hostile.boundSeconds);
    } catch (const std::exception&) {
        FAIL() << "no result within " << hostile.boundSeconds << " s, or the game ended first:\n"
               << guest.output.substr(guest.output.size() - std::min<std::size_t>(guest.output.size(), 4000));
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << hostile.name << ": " << result << " after " << seconds << " s" << std::endl;
    const bool lost = result.starts_with("ConnectionLost"), won = result.starts_with(": victory=True");
    EXPECT_NE(guest.output.find("[Session] Dropped"), std::string::npos) << "nothing was refused";
    if (hostile.masterLeaves) {
        EXPECT_TRUE(won) << result;
    }

    guest.Run(Format(R"(include tests/pvp/back-to-lobby.steps
                        include tests/pvp/reopen-settings.steps
                        until settings.record {0}
                        say Alive.)",
                     won    ? "1W / 0L"
                     : lost ? "0W / 0L"
                            : "0W / 1L"));
    guest.AwaitLine("Alive.");
    EXPECT_EQ(guest.Wait(), 0) << guest.output;

    ExpectOnlyWhatTheResultGives(before, Profile(guestName), result);
}

INSTANTIATE_TEST_SUITE_P(Slow, HostileMasterProcesses, testing::ValuesIn(HostileCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Of the master's packets only the ticks and the scene loads reach the guest, so the battle that the master
// starts never spawns there. The guest gives it up after the loading screen's wait and is back in the lobby,
// told why, with its record and holdings as they were; the master, whom the relay tells, is not kept waiting.
struct SlowMissingBattle : TwoGamesThroughAProxy, testing::Test {};

TEST_F(SlowMissingBattle, TheGuestIsBackInTheLobbyWithNothingLost) {
    alice.Register("Alice", 1190);
    bruno.Register("Bruno", 1210);
    alice.AwaitLine("Registered.");
    bruno.AwaitLine("Registered.");
    const ValueMap aliceBefore = Profile("Alice"), brunoBefore = Profile("Bruno");
    proxy.SetRewrite([](Bytes& packet) {
        const auto records = SessionPacket::Parse(packet);
        if (!records) return;
        SessionPacket kept;
        for (const auto& record : *records)
            if (record.kind == SessionRecord::Kind::Tick || record.kind == SessionRecord::Kind::LoadScene)
                kept.Add(record.kind, record.body);
        packet.assign(kept.Bytes().begin(), kept.Bytes().end());
    });
    for (auto* game : {&alice, &bruno})
        game->Run("allow [\n include tests/pvp/search.steps\n until lobby.status The battle never arrived\n"
                  " say Told.");

    // Each game's output is read in turn, so that neither waits on a full pipe.
    const auto hasSaid = [](GameProcess& game, const char* text) {
        try {
            game.AwaitLine(text, 1);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    };
    GameProcess* guest = nullptr;
    for (int turn = 0; !guest && turn < 60; ++turn)
        for (auto* game : {&alice, &bruno})
            if (!guest && hasSaid(*game, "GM not spawned after timeout")) guest = game;
    ASSERT_NE(guest, nullptr) << "neither game gave the battle up";
    GameProcess& master = guest == &alice ? bruno : alice;
    guest->AwaitLine("Told.", 30);
    EXPECT_EQ(guest->output.find("[GameResultPanel] Show"), std::string::npos) << "no result for it";
    EXPECT_NO_THROW(master.AwaitLine("[GameResultPanel] Show", 30)) << "the master still waits";

    guest->Run("include tests/pvp/reopen-settings.steps\n until settings.record 0W / 0L\n say Alive.");
    guest->AwaitLine("Alive.");
    const bool guestIsAlice = guest == &alice;
    const ValueMap& before = guestIsAlice ? aliceBefore : brunoBefore;
    const ValueMap after = Profile(guestIsAlice ? "Alice" : "Bruno");
    for (const char* key : {"rating", "gold", "dust", "wins", "losses", "totalGames"})
        EXPECT_EQ(FieldOf(after, key), FieldOf(before, key)) << key;
}

} // namespace
} // namespace tessivar
