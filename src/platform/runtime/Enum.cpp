/*
 * Cuts the compiler's spelling of a list of values into names and looks them up in both
 * directions. The names are views into that spelling, which must outlive them.
 */
#include "platform/runtime/Enum.h"

#include "platform/runtime/Text.h"

namespace tessivar {

// The spelling ends in a list such as "{ns::Tribe::None, ns::Tribe::Human, (ns::Tribe)2}]".
EnumNames::EnumNames(std::string_view spelling, int first) {
    // Skips " = " and the opening brace.
    std::size_t position = spelling.find(" = ") + 4;
    for (int value = first; position < spelling.size(); ++value) {
        // The last item has no ", " after it and ends before the closing "}]".
        const auto end = std::min(spelling.find(", ", position), spelling.size() - 2);
        const auto item = spelling.substr(position, end - position);
        const auto name = item.substr(item.find_last_of(":)") + 1);
        // "ns::Tribe::Human" leaves "Human", which is kept; "(ns::Tribe)2" leaves "2", a value
        // without a name.
        if (name.find_first_not_of("-0123456789") == 0) entries.push_back({value, name});
        position = end + 2;
    }
}

std::string_view EnumNames::NameOf(int value) const {
    for (const auto& entry : entries)
        if (entry.value == value) return entry.name;
    return {};
}

std::optional<int> EnumNames::ValueOf(std::string_view name, bool ignoreCase) const {
    for (const auto& entry : entries)
        if (ignoreCase ? EqualsIgnoringCase(entry.name, name) : entry.name == name) return entry.value;
    return std::nullopt;
}

} // namespace tessivar
