#include "ServerLoad.h"
#include "platform/cloud/protocol/Codec.h"
#include "platform/cloud/protocol/Route.h"
#include "support/runtime/TemporaryFolder.h"
#include "support/server/PostgresCluster.h"
#include "support/server/RawClient.h"
#include "support/server/ServerProcess.h"

#include <array>
#include <atomic>
#include <benchmark/benchmark.h>
#include <list>
#include <random>
#include <thread>

// What the game asks of a server, from many players at once: each player reads the configuration and their
// profile, merges a change into the profile, saves a deck, queries their decks and the global mail, and
// begins again. Each load is a benchmark of its own, such as "Server/Mixed/Sqlite/InFlight/2000", so that
// `--benchmark_filter` runs one at a time and runs of two builds can alternate.

namespace tessivar {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int ClientThreads = 4;
constexpr auto WarmUp = 5s;
constexpr auto Measured = 10s;
// What a player thinks between one round of calls and the next.
constexpr auto Thought = 3000ms;
constexpr int GlobalMails = 5;

struct MixedLoad {
    bool onPostgres = false;
    int servers = 1;
    // Each player waits `Thought` after each round; otherwise each has one call under way at all times.
    bool paced = false;
};

// The six calls of one player's round, in the order that they are made.
std::array<std::string, 6> RoundOf(const reply::Session& session, Timestamp now) {
    const auto profile = Collection("users").Document(session.user.id);
    ValueArray cards;
    for (int card = 0; card < 30; ++card)
        cards.emplace_back(1000 + card % 15);
    Query mail(Collection("globalMail"));
    mail.WhereEqual("active", true).WhereGreater("expiresAt", now).OrderByDescending("createdAt").Limit(50);
    const auto& token = session.token;
    return {
        EncodeRequest({1, token, request::GetDocument{Collection("config").Document("app_version")}}),
        EncodeRequest({2, token, request::GetDocument{profile}}),
        EncodeRequest(
            {3, token, WriteBatch().Merge(profile, {{"gold", 120}, {"updatedAt", ServerTimestamp()}})}),
        EncodeRequest(
            {4, token,
             WriteBatch().Set(profile.Collection("decks").Document("deck1"),
                              {{"name", "Embers"}, {"cards", cards}, {"updatedAt", ServerTimestamp()}})}),
        EncodeRequest({5, token, Query(profile.Collection("decks"))}),
        EncodeRequest({6, token, mail}),
    };
}

// The global mail that every player's query finds, put there as an operator would.
void PostGlobalMail(const std::string& database) {
    for (int mail = 0; mail < GlobalMails; ++mail) {
        const std::string fields = R"({"active": true, "title": "Welcome", "gold": 100, )"
                                   R"("createdAt": {"$timestamp": "now"}, )"
                                   R"("expiresAt": {"$timestamp": "2099-01-01T00:00:00Z"}})";
        ChildProcess set({ServerProgram(), "set", "--database", database,
                          "globalMail/welcome" + std::to_string(mail), fields});
        if (set.Wait() != 0) throw std::runtime_error("Cannot post the global mail: " + set.output);
    }
}

// What the players of one thread have seen.
struct Tally {
    std::vector<double> latencies; // milliseconds
    std::string failure;
};

void MixedCalls(benchmark::State& timing, MixedLoad load) {
    const auto players = static_cast<int>(timing.range(0));
    const TemporaryFolder folder;
    std::optional<PostgresCluster> cluster;
    if (load.onPostgres) PinToDatabaseCores(cluster.emplace().Process());
    const std::string database = load.onPostgres ? cluster->Url() : folder / "bench.db";
    std::list<ServerProcess> servers;
    for (int server = 0; server < load.servers; ++server)
        PinToServerCores(servers.emplace_back(database));
    PostGlobalMail(database);

    std::atomic<bool> measuring = false;
    std::vector<Tally> tallies(ClientThreads);
    auto threads =
        StartClientThreads(ClientThreads, [&](EventLoop& loop, std::list<RawClient>& clients, int first) {
            auto& tally = tallies[static_cast<std::size_t>(first)];
            std::minstd_rand random(static_cast<unsigned>(first));
            // All sign in at once, before any begins to play, so that signing in does not wait behind play.
            for (int player = first; player < players; player += ClientThreads) {
                // Each from an address of its own, as players are.
                const auto from =
                    "127.1." + std::to_string(player / 250) + "." + std::to_string(player % 250 + 1);
                const auto& server = *std::next(servers.begin(), player % load.servers);
                clients.emplace_back(loop, server.url, Route::ServiceTarget(), from)
                    .Send(EncodeRequest({1, {}, request::SignInAnonymously()}));
            }
            std::vector<reply::Session> sessions;
            for (auto& client : clients)
                sessions.push_back(std::get<reply::Session>(DecodeReply(client.Receive()).value().body));
            auto session = sessions.begin();
            for (auto& client : clients) {
                const auto round = std::make_shared<const std::array<std::string, 6>>(
                    RoundOf(*session++, std::chrono::system_clock::now()));
                // Each begins at a call of its own, so that the players do not all make the same call at
                // once.
                auto next = std::make_shared<std::size_t>(load.paced ? 0 : random() % 6);
                auto sentAt = std::make_shared<Clock::time_point>();
                auto send = [&client, round, next, sentAt] {
                    *sentAt = Clock::now();
                    client.Send((*round)[*next]);
                };
                client.OnEachMessage([&, send, next, sentAt, paced = load.paced](std::string_view message) {
                    const std::chrono::duration<double, std::milli> took = Clock::now() - *sentAt;
                    const auto reply = DecodeReply(message);
                    if (const auto* failure = reply ? std::get_if<reply::Failure>(&reply->body) : nullptr;
                        failure && tally.failure.empty())
                        tally.failure = failure->message;
                    if (measuring) tally.latencies.push_back(took.count());
                    *next = (*next + 1) % 6;
                    if (*next == 0 && paced)
                        loop.PostAfter(std::chrono::duration_cast<std::chrono::milliseconds>(Thought), send);
                    else
                        send();
                });
                if (load.paced)
                    loop.PostAfter(std::chrono::milliseconds(random() % Thought.count()), send);
                else
                    send();
            }
        });
    std::this_thread::sleep_for(WarmUp);

    std::vector<double> cpuBefore;
    for (const auto& server : servers)
        cpuBefore.push_back(CpuSecondsOf(server));
    measuring = true;
    const auto start = Clock::now();
    for ([[maybe_unused]] const auto round : timing)
        std::this_thread::sleep_for(Measured);
    measuring = false;
    const std::chrono::duration<double> elapsed = Clock::now() - start;
    double cpu = 0;
    for (std::size_t server = 0; const auto& running : servers)
        cpu += CpuSecondsOf(running) - cpuBefore[server++];
    threads.clear();

    std::vector<double> all;
    std::string failure;
    for (auto& tally : tallies) {
        all.insert(all.end(), tally.latencies.begin(), tally.latencies.end());
        if (failure.empty()) failure = tally.failure;
    }
    const auto calls = static_cast<double>(all.size());
    timing.counters["calls_per_second"] = calls / elapsed.count();
    timing.counters["p50_ms"] = Percentile(all, 0.5);
    timing.counters["p99_ms"] = Percentile(all, 0.99);
    timing.counters["over_1s"] =
        static_cast<double>(std::ranges::count_if(all, [](double ms) { return ms > 1e3; }));
    timing.counters["over_10s"] =
        static_cast<double>(std::ranges::count_if(all, [](double ms) { return ms > 1e4; }));
    timing.counters["server_cpu_us_each"] = cpu * 1e6 / std::max(calls, 1.0);
    timing.counters["load_average"] = LoadAverage();
    if (!failure.empty()) timing.SkipWithError(("The server refused a call: " + failure).c_str());
}

void Loads(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(200)->Arg(1000)->Arg(2000)->Unit(benchmark::kSecond);
}

BENCHMARK_CAPTURE(MixedCalls, Sqlite, MixedLoad{})->Name("Server/Mixed/Sqlite/InFlight")->Apply(Loads);
BENCHMARK_CAPTURE(MixedCalls, SqlitePaced, MixedLoad{.paced = true})
    ->Name("Server/Mixed/Sqlite/Paced")
    ->Apply(Loads);
BENCHMARK_CAPTURE(MixedCalls, Postgres, MixedLoad{.onPostgres = true})
    ->Name("Server/Mixed/Postgres/InFlight")
    ->Apply(Loads);
BENCHMARK_CAPTURE(MixedCalls, PostgresTwo, MixedLoad{.onPostgres = true, .servers = 2})
    ->Name("Server/Mixed/Postgres/TwoServers/InFlight")
    ->Apply(Loads);
BENCHMARK_CAPTURE(MixedCalls, PostgresPaced, MixedLoad{.onPostgres = true, .paced = true})
    ->Name("Server/Mixed/Postgres/Paced")
    ->Apply(Loads);

} // namespace
} // namespace tessivar
