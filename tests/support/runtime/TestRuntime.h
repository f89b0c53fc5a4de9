#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Runtime.h"
#include "platform/runtime/Task.h"

namespace tessivar {

// A runtime on the shipped assets with a fixed seed and a virtual calendar that starts at noon UTC on
// Monday 2026-01-05. It keeps its log lines and does not print them.
class TestRuntime : public Runtime {
public:
    explicit TestRuntime(std::uint64_t seed = 1, const std::string& dataDir = {});
    ~TestRuntime() { listening.Release(); }

    // Steps until the task has ended and gives its result; throws if it has not after `limit` seconds.
    template <class T>
    T Await(const Task<T>& task, double limit = 60) {
        RunUntil([&] { return task.IsCompleted(); }, limit);
        return task.Result();
    }

    // Whether any line so far contains the text. Information lines need `log.threshold` lowered.
    bool Logged(std::string_view text) const;

    std::vector<std::string> infos, warnings, errors;

private:
    Owner listening;
};

} // namespace tessivar
