#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace tessivar {

// The nearest value that a balance or a counter can hold.
constexpr int ClampToInt(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

// Adds to a balance or a counter, stopping at the ends of its range.
constexpr void AddTo(int& total, std::int64_t amount) {
    total = ClampToInt(total + amount);
}

} // namespace tessivar
