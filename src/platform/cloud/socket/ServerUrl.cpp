/*
 * Turns addresses and WebSocket URLs into checked parts and back into one normal spelling.
 * `ServerUrl::Parse` splits off scheme and path, and leaves host and port to `HostAndPort::Parse`.
 */
#include "platform/cloud/socket/ServerUrl.h"

#include "platform/runtime/Text.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

namespace tessivar {
namespace {

// True for empty text, so callers check for that themselves where it matters.
bool HoldsOnly(std::string_view text, std::string_view punctuation) {
    return std::ranges::all_of(text, [&](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               punctuation.find(c) != std::string_view::npos;
    });
}

} // namespace

HostAndPort HostAndPort::Parse(std::string_view text, std::optional<std::uint16_t> defaultPort) {
    // In "[::1]" the last colon belongs to the address, so text ending in a bracket has no port.
    const auto colon = text.ends_with(']') ? std::string_view::npos : text.rfind(':');
    // A port that is missing without a default, or is no number, becomes -1 and fails the range
    // check below.
    const int port = colon == std::string_view::npos ? (defaultPort ? *defaultPort : -1)
                                                     : ParseInt(text.substr(colon + 1)).value_or(-1);
    auto host = text.substr(0, colon);
    const bool isBracketed = host.starts_with('[') && host.ends_with(']');
    if (isBracketed) host = host.substr(1, host.size() - 2);
    // Colons are allowed only within brackets: "::1:80" splits into "::1" and 80, and is refused
    // for its host.
    if (host.empty() || !HoldsOnly(host, isBracketed ? ":." : ".-_") || port < 0 || port > UINT16_MAX)
        throw std::invalid_argument(fmt::format("'{}' is not an address like 127.0.0.1:7777", text));
    return {ToLower(host), static_cast<std::uint16_t>(port)};
}

std::string HostAndPort::ToString() const {
    return host.find(':') == std::string::npos ? fmt::format("{}:{}", host, port)
                                               : fmt::format("[{}]:{}", host, port);
}

ServerUrl ServerUrl::Parse(std::string_view text) {
    const bool isSecure = text.starts_with("wss://");
    // Any other scheme leaves this empty, and the check for an empty authority refuses it.
    const auto rest = isSecure || text.starts_with("ws://") ? text.substr(text.find("//") + 2) : "";
    const auto authority = rest.substr(0, rest.find('/'));
    auto prefix = rest.substr(authority.size());
    while (prefix.ends_with('/'))
        prefix.remove_suffix(1);
    if (authority.empty() || !HoldsOnly(prefix, "/.-_~%"))
        throw std::invalid_argument(
            fmt::format("'{}' is not a URL like ws://127.0.0.1:7777 or wss://example.org", text));
    return {isSecure, HostAndPort::Parse(authority, isSecure ? 443 : 80), std::string(prefix)};
}

std::string ServerUrl::ToString() const {
    return (isSecure ? "wss://" : "ws://") + address.ToString() + pathPrefix;
}

} // namespace tessivar
