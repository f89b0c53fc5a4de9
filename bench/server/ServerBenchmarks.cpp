#include "ServerLoad.h"
#include "platform/cloud/protocol/Codec.h"
#include "platform/cloud/protocol/Route.h"
#include "platform/realtime/RelayFrame.h"
#include "support/runtime/TemporaryFolder.h"
#include "support/server/PostgresCluster.h"
#include "support/server/RawClient.h"
#include "support/server/ServerProcess.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <latch>
#include <list>
#include <sys/resource.h>
#include <thread>

// Each benchmark starts a real server on a new SQLite file and talks to it over loopback.

namespace tessivar {
namespace {

// A client costs about as much as the server, so it takes several threads to keep one server thread busy.
constexpr int ClientThreads = 4;

// What these benchmarks measure is the server's capacity, so their many clients on one address are let in,
// and all at once.
const std::vector<std::string> Unlimited{"--connections-per-address",
                                         "100000",
                                         "--guests-per-address",
                                         "100000",
                                         "--requests-per-address",
                                         "100000",
                                         "--megabytes-per-address-per-day",
                                         "1000000"};

// The clients of one thread.
struct Crowd {
    RawClient& Connect(const std::string& target) { return clients.emplace_back(loop, url, target); }

    ServerUrl url;
    std::atomic<std::int64_t>& completed;
    std::atomic<bool>& failed;
    EventLoop loop;
    std::list<RawClient> clients;
};

// Sets up `units` of load, lets them run, and counts what they complete. Besides the rate, it gives the
// server's CPU time (all its threads, user and system) for each completed unit of work.
void MeasureLoad(benchmark::State& timing, const char* counter, int units,
                 const std::function<void(Crowd&, int unit)>& setUp) {
    const TemporaryFolder folder;
    const ServerProcess server(folder / "bench.db", 0, Unlimited);
    PinToServerCores(server);
    std::atomic<std::int64_t> completed = 0;
    std::atomic<bool> failed = false;
    std::latch ready(ClientThreads);
    std::vector<std::jthread> threads;
    for (int first = 0; first < ClientThreads; ++first) {
        threads.emplace_back([&, first](std::stop_token stop) {
            Crowd crowd{server.url, completed, failed};
            for (int unit = first; unit < units; unit += ClientThreads)
                setUp(crowd, unit);
            ready.count_down();
            while (!stop.stop_requested())
                crowd.loop.RunOne();
        });
    }
    ready.wait();

    const std::int64_t completedBefore = completed;
    const auto start = std::chrono::steady_clock::now();
    const double cpuBefore = CpuSecondsOf(server);
    for ([[maybe_unused]] const auto round : timing)
        std::this_thread::sleep_for(std::chrono::seconds(3));
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    const auto count = static_cast<double>(completed - completedBefore);
    timing.counters[counter] = count / elapsed.count();
    timing.counters["server_cpu_us_each"] = (CpuSecondsOf(server) - cpuBefore) * 1e6 / count;
    if (failed) timing.SkipWithError("The server refused a request");
}

// Both players of each session answer every message with another, so two are under way in each.
void RelayForward(benchmark::State& timing) {
    MeasureLoad(timing, "messages_per_second", 100, [](Crowd& crowd, int session) {
        const auto name = std::to_string(session);
        const auto target = Route::RelayTarget(name);
        const std::string payload(200, 'x');
        const auto players = {&crowd.Connect(target), &crowd.Connect(target)};
        for (auto* player : players) {
            auto& service = crowd.Connect(Route::ServiceTarget());
            const auto invited = service.SignIn();
            service.Ask(
                invited.token,
                WriteBatch().Set(
                    Collection("matchmaking_queue").Document(invited.user.id),
                    {{"status", "matched"}, {"sessionName", name}, {"createdAt", ServerTimestamp()}}));
            player->Send(invited.token);
            if (static_cast<RelayFrame::Kind>(player->Receive().front()) != RelayFrame::Kind::Welcome)
                crowd.failed = true;
        }
        for (auto* player : players) {
            player->OnEachMessage([&crowd, player, payload](std::string_view frame) {
                if (static_cast<RelayFrame::Kind>(frame.front()) != RelayFrame::Kind::Data) return;
                ++crowd.completed;
                player->Send(payload);
            });
            player->Send(payload);
        }
    });
}

// Each of the clients that the argument counts is a user of its own, with one request for its profile of 20
// fields under way at a time.
void Documents(benchmark::State& timing, bool writes) {
    MeasureLoad(timing, "ops_per_second", static_cast<int>(timing.range(0)), [writes](Crowd& crowd, int) {
        auto& client = crowd.Connect(Route::ServiceTarget());
        const auto session = client.SignIn();
        const auto profile = Collection("users").Document(session.user.id);
        ValueMap fields{{"displayName", "Benchmark"}, {"updatedAt", ServerTimestamp()}};
        while (fields.size() < 20)
            fields["counter" + std::to_string(fields.size())] = 1000;
        const RequestBody write = WriteBatch().Set(profile, fields);
        client.Ask(session.token, write);

        const auto request =
            EncodeRequest({1, session.token, writes ? write : request::GetDocument{profile}});
        client.OnEachMessage([&crowd, &client, request](std::string_view reply) {
            if (std::holds_alternative<reply::Failure>(DecodeReply(reply).value().body)) crowd.failed = true;
            ++crowd.completed;
            client.Send(request);
        });
        client.Send(request);
    });
}

// The server's peak resident memory with 10,000 signed-in connections open.
void IdleConnections(benchmark::State& timing) {
    constexpr rlim_t Count = 10'000;
    rlimit descriptors{};
    ::getrlimit(RLIMIT_NOFILE, &descriptors);
    descriptors.rlim_cur = descriptors.rlim_max;
    if (descriptors.rlim_max < Count + 100 || ::setrlimit(RLIMIT_NOFILE, &descriptors) != 0)
        return timing.SkipWithError("The limit on open files is too low");

    const TemporaryFolder folder;
    const ServerProcess server(folder / "bench.db", 0, Unlimited);
    EventLoop loop;
    const auto token = RawClient(loop, server.url, Route::ServiceTarget()).SignIn().token;
    std::list<RawClient> clients;
    for ([[maybe_unused]] const auto round : timing)
        while (clients.size() < Count)
            clients.emplace_back(loop, server.url, Route::ServiceTarget()).Ask(token, request::GetAccount());
    timing.counters["connections"] =
        static_cast<double>(std::ranges::count(clients, false, &RawClient::HasEnded));
    timing.counters["server_megabytes"] = server.PeakMegabytes();
}

// One client that abuses the server from an address of its own: it floods the password work without signing
// in, makes guests as fast as it is let, and asks for large answers on connections that it never reads.
void Abuse(const ServerUrl& url, std::stop_token stop) {
    constexpr auto From = "127.0.0.2";
    EventLoop loop;
    std::list<RawClient> clients;
    auto& writer = clients.emplace_back(loop, url, Route::ServiceTarget(), From);
    const auto guest = writer.SignIn();
    const auto pad = Collection("users").Document(guest.user.id).Collection("pad");
    for (int document = 0; document < 28; ++document)
        writer.Ask(guest.token, WriteBatch().Set(pad.Document(std::to_string(document)),
                                                 {{"text", std::string(125'000, 'x')}}));
    std::uint32_t attempt = 0;
    const auto flood = [&](RawClient& client) {
        client.OnEachMessage([&client, &attempt](std::string_view) {
            const auto email = "flood" + std::to_string(++attempt) + "@example.org";
            client.Send(EncodeRequest({1, {}, request::CreateAccount{email, "a password"}}));
            client.Send(EncodeRequest({2, {}, request::SignInAnonymously()}));
        });
        for (int request = 0; request < 16; ++request)
            client.Send(
                EncodeRequest({1,
                               {},
                               request::CreateAccount{"first" + std::to_string(++attempt) + "@example.org",
                                                      "a password"}}));
    };
    for (int socket = 0; socket < 40; ++socket)
        flood(clients.emplace_back(loop, url, Route::ServiceTarget(), From));
    while (!stop.stop_requested()) {
        std::erase_if(clients, [](const RawClient& client) { return client.HasEnded(); });
        while (clients.size() < 100) {
            auto& reader = clients.emplace_back(loop, url, Route::ServiceTarget(), From);
            reader.StopReading();
            for (int query = 0; query < 2; ++query)
                reader.Send(EncodeRequest({1, guest.token, Query(pad)}));
        }
        loop.RunOne();
    }
}

// 50 honest players, each from an address of its own with one call under way at a time, of which every fourth
// writes their profile and the others read it; beside them, on request, one abusive client.
void HonestCalls(benchmark::State& timing, bool onPostgres, bool besideAbuse) {
    constexpr int Players = 50;
    const TemporaryFolder folder;
    std::optional<PostgresCluster> cluster;
    const ServerProcess server(onPostgres ? cluster.emplace().Url() : folder / "bench.db");
    PinToServerCores(server);
    std::atomic<std::int64_t> completed = 0;
    std::atomic<bool> failed = false, measuring = false;
    std::vector<std::vector<double>> latencies(ClientThreads);
    auto threads = StartClientThreads(ClientThreads, [&](EventLoop& loop, std::list<RawClient>& clients,
                                                         int first) {
        for (int player = first; player < Players; player += ClientThreads) {
            // Each from an address of its own, as players are.
            const auto from = "127.0.1." + std::to_string(player + 1);
            auto& client = clients.emplace_back(loop, server.url, Route::ServiceTarget(), from);
            const auto session = client.SignIn();
            const auto profile = Collection("users").Document(session.user.id);
            const auto write = EncodeRequest({1, session.token, WriteBatch().Set(profile, {{"gold", 100}})});
            const auto read = EncodeRequest({1, session.token, request::GetDocument{profile}});
            client.Ask(session.token, WriteBatch().Set(profile, {{"gold", 100}}));
            auto sentAt = std::make_shared<std::chrono::steady_clock::time_point>();
            auto count = std::make_shared<int>(0);
            client.OnEachMessage([&, write, read, sentAt, count](std::string_view reply) {
                if (std::holds_alternative<reply::Failure>(DecodeReply(reply).value().body)) failed = true;
                if (measuring) {
                    ++completed;
                    const std::chrono::duration<double, std::milli> took =
                        std::chrono::steady_clock::now() - *sentAt;
                    latencies[first].push_back(took.count());
                }
                *sentAt = std::chrono::steady_clock::now();
                client.Send(++*count % 4 == 0 ? write : read);
            });
            *sentAt = std::chrono::steady_clock::now();
            client.Send(read);
        }
    });
    std::optional<std::jthread> abuser;
    if (besideAbuse) abuser.emplace([&](std::stop_token stop) { Abuse(server.url, stop); });

    std::this_thread::sleep_for(std::chrono::seconds(1));
    measuring = true;
    const auto start = std::chrono::steady_clock::now();
    for ([[maybe_unused]] const auto round : timing)
        std::this_thread::sleep_for(std::chrono::seconds(3));
    measuring = false;
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    abuser.reset();
    threads.clear();
    std::vector<double> all;
    for (const auto& samples : latencies)
        all.insert(all.end(), samples.begin(), samples.end());
    timing.counters["calls_per_second"] = static_cast<double>(completed) / elapsed.count();
    timing.counters["p99_ms"] = Percentile(std::move(all), 0.99);
    timing.counters["server_megabytes"] = server.PeakMegabytes();
    if (failed) timing.SkipWithError("The server refused an honest request");
}

BENCHMARK(RelayForward)->Name("Relay/Forward")->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(HonestCalls, Sqlite, false, false)->Name("Server/Honest/Sqlite")->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(HonestCalls, SqliteBesideAbuse, false, true)
    ->Name("Server/BesideAbuse/Sqlite")
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(HonestCalls, Postgres, true, false)
    ->Name("Server/Honest/Postgres")
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(HonestCalls, PostgresBesideAbuse, true, true)
    ->Name("Server/BesideAbuse/Postgres")
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Documents, Read, false)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Documents, Write, true)->Arg(100)->Unit(benchmark::kSecond);
BENCHMARK(IdleConnections)->Name("Server/IdleConnections")->Unit(benchmark::kSecond);

} // namespace
} // namespace tessivar
