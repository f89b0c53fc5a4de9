#include "platform/cloud/service/PasswordHasher.h"

#include "platform/cloud/store/Secrets.h"

namespace tessivar {
namespace {

// About as much as can be done before a caller stops waiting.
constexpr std::size_t MaxWaiting = 64;

std::string Prove(const PasswordWork& work) {
    if (work.storedHash.empty()) return HashPassword(work.password);
    return PasswordMatches(work.password, work.storedHash) ? work.storedHash : "";
}

} // namespace

PasswordHasher::PasswordHasher() : thread([this](std::stop_token stop) { Run(stop); }) {}

bool PasswordHasher::Submit(PasswordWork work, Completion completion) {
    const std::lock_guard lock(mutex);
    if (stopped || waiting.size() >= MaxWaiting) return false;
    waiting.emplace_back(std::move(work), std::move(completion));
    wakeUp.notify_one();
    return true;
}

void PasswordHasher::Stop() {
    {
        const std::lock_guard lock(mutex);
        stopped = true;
        waiting.clear();
    }
    thread = {};
}

void PasswordHasher::Run(std::stop_token stop) {
    std::unique_lock lock(mutex);
    while (wakeUp.wait(lock, stop, [this] { return !waiting.empty(); })) {
        const auto [work, completion] = std::move(waiting.front());
        waiting.pop_front();
        lock.unlock();
        completion(Prove(work));
        lock.lock();
    }
}

} // namespace tessivar
