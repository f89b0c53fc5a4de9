#include "platform/cloud/service/PasswordHasher.h"

#include "platform/cloud/store/Secrets.h"

#include <sys/resource.h>
#include <unistd.h>

namespace tessivar {
namespace {

std::string Prove(const PasswordWork& work) {
    if (work.storedHash.empty()) return HashPassword(work.password);
    return PasswordMatches(work.password, work.storedHash) ? work.storedHash : "";
}

} // namespace

PasswordHasher::PasswordHasher(const PasswordLimits& chosen) : limits(chosen) {
    for (std::size_t i = 0; i < std::max<std::size_t>(limits.threads, 1); ++i)
        threads.emplace_back([this](std::stop_token stop) { Run(stop); });
}

PasswordHasher::~PasswordHasher() {
    Stop();
}

PasswordHasher::Refusal PasswordHasher::Submit(const void* client, const std::string& address,
                                               PasswordWork work, Completion completion) {
    const std::lock_guard lock(mutex);
    const bool isRemote = !address.empty();
    if (stopped) return Refusal::Stopped;
    if (waiting >= limits.waiting) return Refusal::Waiting;
    if (isRemote && countAt[address] >= limits.perAddress) return Refusal::PerAddress;
    if (isRemote && countOf[client] >= limits.perClient) return Refusal::PerClient;
    ++waiting;
    ++countAt[address];
    ++countOf[client];
    auto& queue = waitingAt[address];
    if (queue.empty()) turns.push_back(address);
    queue.push_back({client, address, std::move(work), std::move(completion)});
    wakeUp.notify_one();
    return Refusal::None;
}

void PasswordHasher::Stop() {
    std::map<std::string, std::deque<Item>> dropped;
    {
        const std::lock_guard lock(mutex);
        stopped = true;
        dropped.swap(waitingAt);
        turns.clear();
    }
    for (auto& [address, items] : dropped)
        for (auto& item : items)
            item.completion(std::nullopt);
    threads.clear();
}

void PasswordHasher::Release(const Item& item) {
    if (--countAt[item.address] == 0) countAt.erase(item.address);
    if (--countOf[item.client] == 0) countOf.erase(item.client);
}

// A proof takes thousands of times as long as any other call, so the hashers give way to the service and
// the sockets: a flood of password work waits on itself and leaves the quick calls of other addresses
// their time.
void PasswordHasher::Run(std::stop_token stop) {
    constexpr int Yielding = 10;
    ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), Yielding);
    std::unique_lock lock(mutex);
    while (wakeUp.wait(lock, stop, [this] { return !turns.empty(); })) {
        const auto address = std::move(turns.front());
        turns.pop_front();
        auto& queue = waitingAt[address];
        auto item = std::move(queue.front());
        queue.pop_front();
        if (queue.empty())
            waitingAt.erase(address);
        else
            turns.push_back(address);
        --waiting;
        lock.unlock();
        item.completion(Prove(item.work));
        lock.lock();
        Release(item);
    }
}

} // namespace tessivar
