#pragma once

#include <optional>
#include <string>

namespace tessivar {

// An account, as its owner sees it.
struct CloudUser {
    std::string id;
    std::string email; // Empty for an anonymous account.
    std::optional<std::string> displayName;

    bool IsAnonymous() const { return email.empty(); }

    bool operator==(const CloudUser&) const = default;
};

} // namespace tessivar
