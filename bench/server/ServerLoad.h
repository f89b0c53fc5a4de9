#pragma once

#include "support/server/ChildProcess.h"

#include <vector>

namespace tessivar {

// Holds the threads of a process, and those that it starts later, to the cores that
// TESSIVAR_BENCH_SERVER_CPUS names, such as "9-10" or "3,5", so that a server and its clients do not take
// turns on one core.
void PinToServerCores(const ChildProcess& process);

// The CPU time of all a process's threads, user and system, in seconds.
double CpuSecondsOf(const ChildProcess& process);

// The figure below which `share` of the samples lie, such as 0.99.
double Percentile(std::vector<double> samples, double share);

// The machine's load average over the last minute, to tell a quiet run from a noisy one.
double LoadAverage();

} // namespace tessivar
