#include "platform/cloud/protocol/Route.h"

#include <charconv>
#include <fmt/format.h>
#include <optional>

namespace tessivar {
namespace {

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

std::optional<std::string> Unescape(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        auto byte = static_cast<unsigned char>(text.front());
        const std::size_t length = byte == '%' ? 3 : 1;
        if (length > text.size()) return std::nullopt;
        const char* end = text.data() + length;
        if (length == 3 && std::from_chars(text.data() + 1, end, byte, 16).ptr != end) return std::nullopt;
        plain += static_cast<char>(byte);
        text.remove_prefix(length);
    }
    return plain;
}

} // namespace

Route Route::Parse(std::string_view target) {
    if (target == ServiceTarget()) return {Kind::Service, {}};
    if (const auto prefix = RelayTarget(""); target.starts_with(prefix)) {
        const auto name = Unescape(target.substr(prefix.size()));
        return name ? Route{Kind::Relay, *name} : Route{};
    }
    int version = ProtocolVersion;
    if (target.starts_with("/v")) std::from_chars(target.data() + 2, target.data() + target.size(), version);
    return {version == ProtocolVersion ? Kind::Unknown : Kind::OtherVersion, {}};
}

std::string Route::ServiceTarget() {
    return fmt::format("/v{}/service", ProtocolVersion);
}

std::string Route::RelayTarget(std::string_view sessionName) {
    std::string target = fmt::format("/v{}/relay/", ProtocolVersion);
    for (const char c : sessionName)
        target += IsUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    return target;
}

} // namespace tessivar
