/*
 * Pins benchmark processes to chosen cores, runs the client threads that load them, and reads the
 * resulting figures. Pinning goes thread by thread through /proc, and client threads are handed to
 * the caller only after each has finished its set-up. The measuring functions answer 0 when there
 * is nothing to read.
 */
#include "ServerLoad.h"

#include "platform/runtime/Text.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <latch>
#include <sched.h>
#include <string>
#include <time.h>

namespace tessivar {

namespace {

// A null list leaves the affinity alone. Otherwise "3,9-10" gives cores 3, 9 and 10, and std::stoi
// throws on a piece without a number.
void PinToCores(const ChildProcess& process, const char* wanted) {
    if (!wanted) return;
    cpu_set_t cores;
    CPU_ZERO(&cores);
    for (const auto range : Split(wanted, ',')) {
        const auto dash = range.find('-');
        const int first = std::stoi(std::string(range.substr(0, dash)));
        const int last =
            dash == std::string_view::npos ? first : std::stoi(std::string(range.substr(dash + 1)));
        for (int core = first; core <= last; ++core)
            CPU_SET(core, &cores);
    }
    // sched_setaffinity acts on a single thread, so each entry under task is set in turn; threads
    // created later inherit their creator's mask.
    for (const auto& thread :
         std::filesystem::directory_iterator("/proc/" + std::to_string(process.Id()) + "/task"))
        ::sched_setaffinity(std::stoi(thread.path().filename()), sizeof cores, &cores);
}

} // namespace

void PinToServerCores(const ChildProcess& process) {
    PinToCores(process, std::getenv("TESSIVAR_BENCH_SERVER_CPUS"));
}

void PinToDatabaseCores(const ChildProcess& process) {
    const char* own = std::getenv("TESSIVAR_BENCH_DATABASE_CPUS");
    PinToCores(process, own ? own : std::getenv("TESSIVAR_BENCH_SERVER_CPUS"));
}

std::vector<std::jthread> StartClientThreads(int count, const ClientSetUp& setUp) {
    // The last thread to count down may still be inside the latch as the waiter returns.
    const auto ready = std::make_shared<std::latch>(count);
    std::vector<std::jthread> threads;
    for (int first = 0; first < count; ++first) {
        // `setUp` can be captured by reference because it is used only before the count-down,
        // while the caller still waits.
        threads.emplace_back([&setUp, ready, first](std::stop_token stop) {
            EventLoop loop;
            std::list<RawClient> clients;
            setUp(loop, clients, first);
            ready->count_down();
            while (!stop.stop_requested())
                loop.RunOneFor(std::chrono::milliseconds(100));
        });
    }
    ready->wait();
    return threads;
}

double CpuSecondsOf(const ChildProcess& process) {
    clockid_t clock{};
    timespec used{};
    if (::clock_getcpuclockid(process.Id(), &clock) == 0) ::clock_gettime(clock, &used);
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) * 1e-9;
}

double Percentile(std::vector<double> samples, double share) {
    if (samples.empty()) return 0;
    // Rounds the position down: 200 samples at 0.99 give 199 * 0.99 = 197.01, so index 197.
    // `share` must lie between 0 and 1.
    const auto at =
        samples.begin() + static_cast<std::ptrdiff_t>(static_cast<double>(samples.size() - 1) * share);
    std::nth_element(samples.begin(), at, samples.end());
    return *at;
}

double LoadAverage() {
    std::ifstream file("/proc/loadavg");
    double load = 0;
    file >> load;
    return load;
}

} // namespace tessivar
