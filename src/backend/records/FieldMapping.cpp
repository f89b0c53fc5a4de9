/*
 * Converts stored values to int and reports the fields that cannot be read.
 */
#include "backend/records/FieldMapping.h"

#include "platform/runtime/Text.h"

#include <cmath>

namespace tessivar {

std::optional<int> ToInt32(const Value& value) {
    if (const auto* text = value.As<std::string>()) return ParseInt(*text);
    const auto number = value.AsNumber();
    if (!number) return std::nullopt;
    // Rounding comes first, so 2147483647.4 still fits. NaN fails both comparisons, and the cast
    // never sees a value outside int.
    const double whole = std::nearbyint(*number);
    const bool fits = whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max();
    return fits ? std::optional(static_cast<int>(whole)) : std::nullopt;
}

void mapping::ThrowUnreadable(std::string_view key) {
    throw std::runtime_error("The value of \"" + std::string(key) + "\" cannot be read.");
}

} // namespace tessivar
