#pragma once

#include <string>
#include <string_view>

namespace tessivar {

inline constexpr int ProtocolVersion = 1;

// What a WebSocket URL's path asks a server for: "/v1/service" or "/v1/relay/<session name>". The session's
// name is in the path so that a proxy can send both of its players to the same server.
struct Route {
    enum class Kind { Service, Relay, OtherVersion, Unknown };

    Kind kind = Kind::Unknown;
    std::string sessionName;

    static Route Parse(std::string_view target);
    static std::string ServiceTarget();
    static std::string RelayTarget(std::string_view sessionName);
};

} // namespace tessivar
