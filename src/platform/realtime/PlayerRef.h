#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace tessivar {

// A player of a session. Sessions never hand out 0 (nobody) or 999 (the computer opponent).
struct PlayerRef {
    std::int32_t value = 0;

    static constexpr PlayerRef None() { return {}; }
    static constexpr PlayerRef Computer() { return {999}; }

    constexpr bool IsNone() const { return value == 0; }
    // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 takes the defaulted comparison for a null pointer.
    constexpr auto operator<=>(const PlayerRef&) const = default;
};

inline std::string ToString(PlayerRef player) {
    return player.IsNone() ? "nobody" : "player " + std::to_string(player.value);
}

} // namespace tessivar
