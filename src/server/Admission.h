#pragma once

#include <algorithm>
#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <unordered_map>

namespace tessivar {

// Lets each address have only a few requests in the service at once; the rest wait here, in order, and go in
// as the address's own requests are answered. Requests of different addresses thus take turns in every group
// that the service takes, and one address that sends much waits behind itself, not behind others. It belongs
// to the server's thread.
class Admission {
public:
    // Hands the request to the service and answers true, or false when there is nobody left to ask for.
    using Entry = std::function<bool()>;

    explicit Admission(std::size_t perAddress) : perAddress(std::max<std::size_t>(perAddress, 1)) {}

    // Runs `enter` now, or once the address has room.
    void Admit(const std::string& address, Entry enter);

    // One request of the address has been answered: the next that waits goes in.
    void Release(const std::string& address);

private:
    struct Place {
        std::size_t inService = 0;
        std::deque<Entry> waiting;
    };

    void Fill(const std::string& address);

    std::size_t perAddress;
    std::unordered_map<std::string, Place> places;
};

} // namespace tessivar
