#include "platform/cloud/protocol/Codec.h"
#include "platform/cloud/protocol/Route.h"
#include "platform/realtime/RelayFrame.h"
#include "support/runtime/TemporaryFolder.h"
#include "support/server/RawClient.h"
#include "support/server/ServerProcess.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <fstream>
#include <latch>
#include <list>
#include <sys/resource.h>
#include <thread>

// Each benchmark starts a real server on a new SQLite file and talks to it over loopback.

namespace tessivar {
namespace {

// A client costs about as much as the server, so it takes several threads to keep one server thread busy.
constexpr int ClientThreads = 4;

double CpuSecondsOf(const ChildProcess& process) {
    clockid_t clock{};
    timespec used{};
    if (::clock_getcpuclockid(process.Id(), &clock) == 0) ::clock_gettime(clock, &used);
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) * 1e-9;
}

double PeakMegabytesOf(const ChildProcess& process) {
    std::ifstream status("/proc/" + std::to_string(process.Id()) + "/status");
    for (std::string word; status >> word && word != "VmHWM:";) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

// The clients of one thread.
struct Crowd {
    RawClient& Connect(const std::string& target) { return clients.emplace_back(loop, url, target); }

    ServerUrl url;
    std::atomic<std::int64_t>& completed;
    std::atomic<bool>& failed;
    EventLoop loop;
    std::list<RawClient> clients;
};

// Sets up 100 units of load, lets them run, and counts what they complete.
void MeasureLoad(benchmark::State& timing, const char* counter,
                 const std::function<void(Crowd&, int unit)>& setUp) {
    const TemporaryFolder folder;
    const ServerProcess server(folder / "bench.db");
    std::atomic<std::int64_t> completed = 0;
    std::atomic<bool> failed = false;
    std::latch ready(ClientThreads);
    std::vector<std::jthread> threads;
    for (int first = 0; first < ClientThreads; ++first) {
        threads.emplace_back([&, first](std::stop_token stop) {
            Crowd crowd{server.url, completed, failed};
            for (int unit = first; unit < 100; unit += ClientThreads)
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
    MeasureLoad(timing, "messages_per_second", [](Crowd& crowd, int session) {
        const auto token = crowd.Connect(Route::ServiceTarget()).SignIn().token;
        const auto target = Route::RelayTarget(std::to_string(session));
        const std::string payload(200, 'x');
        const auto players = {&crowd.Connect(target), &crowd.Connect(target)};
        for (auto* player : players) {
            player->Send(token);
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

// Each client is a user of its own, with one request for its profile of 20 fields under way at a time.
void Documents(benchmark::State& timing, bool writes) {
    MeasureLoad(timing, "ops_per_second", [writes](Crowd& crowd, int) {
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
    const ServerProcess server(folder / "bench.db");
    EventLoop loop;
    const auto token = RawClient(loop, server.url, Route::ServiceTarget()).SignIn().token;
    std::list<RawClient> clients;
    for ([[maybe_unused]] const auto round : timing)
        while (clients.size() < Count)
            clients.emplace_back(loop, server.url, Route::ServiceTarget()).Ask(token, request::GetAccount());
    timing.counters["connections"] =
        static_cast<double>(std::ranges::count(clients, false, &RawClient::HasEnded));
    timing.counters["server_megabytes"] = PeakMegabytesOf(server);
}

BENCHMARK(RelayForward)->Name("Relay/Forward")->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Documents, Read, false)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Documents, Write, true)->Unit(benchmark::kSecond);
BENCHMARK(IdleConnections)->Name("Server/IdleConnections")->Unit(benchmark::kSecond);

} // namespace
} // namespace tessivar
