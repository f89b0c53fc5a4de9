#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <utility>

namespace tessivar {

// Tells the operator that a limit turned an address away, at most once a minute for each address and limit,
// so that a flood cannot fill the log but a limit that is too tight for honest people shows. One thread at a
// time may use it.
class RefusalLog {
public:
    using Sink = std::function<void(const std::string&)>;

    RefusalLog() = default;
    explicit RefusalLog(Sink sink) : sink(std::move(sink)) {}

    // `limit` names the setting, such as "--guests-per-address".
    void Note(const std::string& address, const std::string& limit, std::size_t value) {
        if (!sink) return;
        const auto now = std::chrono::steady_clock::now();
        auto& last = lastAt[{address, limit}];
        if (last != std::chrono::steady_clock::time_point{} && now - last < Interval) return;
        last = now;
        sink("refused " + address + ": it reached " + limit + " " + std::to_string(value) +
             " (this is said once a minute for each address)");
        if (lastAt.size() > MaxRemembered)
            std::erase_if(lastAt, [&](const auto& entry) { return now - entry.second >= Interval; });
    }

private:
    static constexpr std::chrono::minutes Interval{1};
    static constexpr std::size_t MaxRemembered = 10'000;

    Sink sink;
    std::map<std::pair<std::string, std::string>, std::chrono::steady_clock::time_point> lastAt;
};

} // namespace tessivar
