#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tessivar {

struct HostAndPort {
    std::string host;
    std::uint16_t port = 0;

    // Reads "example.org:7777" or "[::1]:7777". Throws `std::invalid_argument` for anything else.
    static HostAndPort Parse(std::string_view text, std::optional<std::uint16_t> defaultPort = {});
    std::string ToString() const;
};

// Where a server is: "ws://host[:port][/prefix]", or the same with "wss".
struct ServerUrl {
    bool isSecure = false;
    HostAndPort address;
    std::string pathPrefix; // empty, or with a "/" in front and none behind

    // Throws `std::invalid_argument` for a malformed URL.
    static ServerUrl Parse(std::string_view text);

    // The same for all spellings of one URL.
    std::string ToString() const;
};

} // namespace tessivar
