#pragma once

#include "support/server/ChildProcess.h"
#include "support/server/RawClient.h"

#include <functional>
#include <list>
#include <thread>
#include <vector>

namespace tessivar {

// Holds the threads of a process, and those that it starts later, to the cores that the environment variable
// names, such as "9-10" or "3,5", so that a server and its clients do not take turns on one core:
// TESSIVAR_BENCH_SERVER_CPUS for a server, and TESSIVAR_BENCH_DATABASE_CPUS for the PostgreSQL under it (its
// server's cores when unset).
void PinToServerCores(const ChildProcess& process);
void PinToDatabaseCores(const ChildProcess& process);

// Threads of clients, each with an event loop and clients of its own, which `setUp` makes (`first` is the
// thread's number). It returns once every thread is set up; the threads run their loops until they are
// stopped, and their clients end with them.
using ClientSetUp = std::function<void(EventLoop& loop, std::list<RawClient>& clients, int first)>;
std::vector<std::jthread> StartClientThreads(int count, const ClientSetUp& setUp);

// The CPU time of all a process's threads, user and system, in seconds.
double CpuSecondsOf(const ChildProcess& process);

// The figure below which `share` of the samples lie, such as 0.99.
double Percentile(std::vector<double> samples, double share);

// The machine's load average over the last minute, to tell a quiet run from a noisy one.
double LoadAverage();

} // namespace tessivar
