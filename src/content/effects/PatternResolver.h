#pragma once

#include "content/effects/EffectTypes.h"

#include <algorithm>
#include <span>
#include <string>
#include <type_traits>

namespace tessivar {

// The geometry of attack and area patterns on one side's board, whose cells are numbered row by row.
class PatternResolver {
public:
    // Clears the mask and marks the pattern's cells. Cells beyond an edge are dropped, and an origin off
    // the board marks nothing. Allocates nothing: pass a std::array<bool, 12>.
    static void FillMask(int originIndex, PatternId pattern, int cols, int rows, std::span<bool> mask);

    static int GetAffectedCount(int originIndex, PatternId pattern, int cols, int rows);
    static int GetAffectedCount(int originIndex, PatternId pattern, int boardSize);
    static bool IncludesOrigin(PatternId pattern);
    static std::string GetPatternDisplayName(PatternId pattern);

    // The pattern that a record of any kind carries in a field `pattern` or an accessor `Pattern()`.
    template <typename Record>
    static PatternId GetPatternFromDef(const Record* record, PatternId fallback) {
        if (!record) return fallback;
        if constexpr (requires { AsPattern(record->pattern, fallback); }) {
            return AsPattern(record->pattern, fallback);
        } else if constexpr (requires { AsPattern(record->Pattern(), fallback); }) {
            return AsPattern(record->Pattern(), fallback);
        } else {
            return fallback;
        }
    }

private:
    template <typename Value>
    requires std::is_integral_v<Value> || std::is_enum_v<Value>
    static PatternId AsPattern(Value value, PatternId fallback) {
        const auto number = static_cast<long long>(value);
        const auto clamped = std::clamp(number, 0LL, 255LL);
        return std::is_enum_v<Value> && clamped != number ? fallback : static_cast<PatternId>(clamped);
    }
};

} // namespace tessivar
