#pragma once

#include "content/effects/EffectTypes.h"

#include <algorithm>
#include <cstdint>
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

    // The pattern that a record of any kind carries in a field `pattern`, or else in an accessor
    // `Pattern()`. A PatternId or a byte is taken as it is, an int is clamped to a byte, and another
    // enumeration must fit in a byte. A member of any other kind, or an empty optional, is passed over.
    template <typename Record>
    static PatternId GetPatternFromDef(const Record* record, PatternId fallback) {
        if (!record) return fallback;
        if constexpr (requires { record->pattern; }) {
            const auto read = Read(record->pattern);
            if (read.kind != Reading::Absent) return read.kind == Reading::Found ? read.pattern : fallback;
        }
        if constexpr (requires { record->Pattern(); }) {
            const auto read = Read(record->Pattern());
            if (read.kind == Reading::Found) return read.pattern;
        }
        return fallback;
    }

private:
    // What a member says about the pattern.
    struct Reading {
        enum Kind { Found, Absent, Unfit } kind = Absent;
        PatternId pattern = PatternId::Single;
    };

    template <typename Value>
    static Reading Read(const Value& value) {
        if constexpr (std::is_same_v<Value, PatternId> || std::is_same_v<Value, std::uint8_t>) {
            return {Reading::Found, static_cast<PatternId>(value)};
        } else if constexpr (std::is_same_v<Value, std::int32_t>) {
            return {Reading::Found, static_cast<PatternId>(std::clamp(value, 0, 255))};
        } else if constexpr (std::is_enum_v<Value>) {
            const auto number = static_cast<long long>(value);
            if (number < 0 || number > 255) return {Reading::Unfit};
            return {Reading::Found, static_cast<PatternId>(number)};
        } else if constexpr (requires {
                                 value.has_value();
                                 *value;
                             }) {
            return value.has_value() ? Read(*value) : Reading{};
        } else {
            return {};
        }
    }
};

} // namespace tessivar
