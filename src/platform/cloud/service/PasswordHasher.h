#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace tessivar {

// A password to check against a stored hash or, without one, to hash anew.
struct PasswordWork {
    std::string password;
    std::string storedHash;
};

// Does slow password work on a thread of its own, so that it holds up no other call.
class PasswordHasher {
public:
    // Receives, on the hasher's thread, a hash that the password is proven to have; empty if there is none.
    using Completion = std::function<void(std::string provenHash)>;

    PasswordHasher();

    // False when too much is waiting already, or after `Stop`.
    bool Submit(PasswordWork work, Completion completion);

    // Finishes the piece of work in hand and drops the rest.
    void Stop();

private:
    void Run(std::stop_token stop);

    std::mutex mutex;
    std::condition_variable_any wakeUp;
    std::deque<std::pair<PasswordWork, Completion>> waiting;
    bool stopped = false;
    std::jthread thread;
};

} // namespace tessivar
