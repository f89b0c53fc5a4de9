#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace tessivar {

// A password to check against a stored hash or, without one, to hash anew.
struct PasswordWork {
    std::string password;
    std::string storedHash;
};

// How much password work may wait, in all and for one client or one address. Work in hand counts too. The
// addresses take turns, so that a class signing in together waits a moment rather than being turned away.
struct PasswordLimits {
    std::size_t threads = 2;
    std::size_t waiting = 256;
    std::size_t perAddress = 32;
    std::size_t perClient = 2;
};

// Does slow password work on a few threads of its own, so that it holds up no other call. The addresses
// take turns, so that one that sends much waits behind itself and not others.
class PasswordHasher {
public:
    // Receives, on a hasher's thread, a hash that the password is proven to have, empty if there is none;
    // or nothing, when the work was dropped by `Stop`.
    using Completion = std::function<void(std::optional<std::string> provenHash)>;

    // What kept work out: nothing, or the limit that it reached.
    enum class Refusal { None, Stopped, Waiting, PerAddress, PerClient };

    explicit PasswordHasher(const PasswordLimits& limits = {});
    ~PasswordHasher();

    // Refuses when too much is waiting already, or after `Stop`. `client` and `address` say whose work it
    // is; work from an empty address (inside the game) is held only to the overall limit.
    Refusal Submit(const void* client, const std::string& address, PasswordWork work, Completion completion);

    // Finishes the pieces of work in hand and drops the rest, telling each of their completions.
    void Stop();

private:
    struct Item {
        const void* client;
        std::string address;
        PasswordWork work;
        Completion completion;
    };

    void Run(std::stop_token stop);
    void Release(const Item& item);

    PasswordLimits limits;
    std::mutex mutex;
    std::condition_variable_any wakeUp;
    std::map<std::string, std::deque<Item>> waitingAt;
    std::deque<std::string> turns; // each address with work waiting, once, in the order of its turn
    std::map<std::string, std::size_t> countAt;
    std::map<const void*, std::size_t> countOf;
    std::size_t waiting = 0;
    bool stopped = false;
    std::vector<std::jthread> threads;
};

} // namespace tessivar
